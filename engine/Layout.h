#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Elements.h"

namespace engine {

// One loaded screen as its backend built it: its elements and assets by field name,
// the operations its controls run, and its audio source.
class Layout {
 public:
  virtual ~Layout() = default;
  // Each gives nullptr where the layout holds nothing of that kind under the name.
  virtual platform::Element* FindElement(std::string_view name) = 0;
  virtual platform::TextLabel* FindLabel(std::string_view name) = 0;
  virtual platform::TextEntry* FindTextEntry(std::string_view name) = 0;
  virtual platform::Picture* FindPicture(std::string_view name) = 0;
  virtual platform::Dropdown* FindDropdown(std::string_view name) = 0;
  virtual const platform::Sprite* FindSprite(std::string_view name) = 0;
  virtual const platform::SoundClip* FindClip(std::string_view name) = 0;
  // Whether it holds anything at all under the name, so that a nullptr from a Find
  // above tells a missing field from one of another kind.
  virtual bool HasField(std::string_view name) = 0;
  // The operation of every control, each name once.
  virtual std::vector<std::string> Operations() = 0;
  virtual platform::AudioSource& Audio() = 0;
};

}  // namespace engine
