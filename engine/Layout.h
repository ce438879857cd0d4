#pragma once

#include <string_view>

#include "platform/Audio.h"
#include "platform/Elements.h"

namespace engine {

// One loaded screen as its platform built it: its elements and assets by field name
// (nullptr where the layout has none of that kind and name), and its audio source.
class Layout {
 public:
  virtual ~Layout() = default;
  virtual platform::Element* FindElement(std::string_view name) = 0;
  virtual platform::TextLabel* FindLabel(std::string_view name) = 0;
  virtual platform::TextEntry* FindTextEntry(std::string_view name) = 0;
  virtual platform::Picture* FindPicture(std::string_view name) = 0;
  virtual platform::Dropdown* FindDropdown(std::string_view name) = 0;
  virtual const platform::Sprite* FindSprite(std::string_view name) = 0;
  virtual const platform::SoundClip* FindClip(std::string_view name) = 0;
  virtual platform::AudioSource& Audio() = 0;
};

// The platform's side of loading a screen.
class Stage {
 public:
  virtual ~Stage() = default;
  // Shows the named screen in its layout's initial state and hands out its elements;
  // the layout of the screen shown before is no longer used. nullptr: no such screen.
  virtual Layout* Open(std::string_view screen) = 0;
};

}  // namespace engine
