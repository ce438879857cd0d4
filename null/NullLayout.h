#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Layout.h"
#include "engine/StandIns.h"
#include "null/NullAudioSource.h"

namespace null {

// A screen that holds something of the asked kind under every name, each doing
// nothing (the engine's own stand-ins, and a sprite and a clip of no content), and no
// controls of its own: what runs is what the caller taps through Engine::Tap.
class NullLayout final : public engine::Layout {
 public:
  platform::Element* FindElement(std::string_view) override { return Inert<platform::Element>(); }
  platform::TextLabel* FindLabel(std::string_view) override { return Inert<platform::TextLabel>(); }
  platform::TextEntry* FindTextEntry(std::string_view) override { return Inert<platform::TextEntry>(); }
  platform::Picture* FindPicture(std::string_view) override { return Inert<platform::Picture>(); }
  platform::Dropdown* FindDropdown(std::string_view) override { return Inert<platform::Dropdown>(); }
  const platform::Sprite* FindSprite(std::string_view) override { return &sprite_; }
  const platform::SoundClip* FindClip(std::string_view) override { return &clip_; }
  bool HasField(std::string_view) override { return true; }
  std::vector<std::string> Operations() override { return {}; }
  platform::AudioSource& Audio() override { return audio_; }

 private:
  template <class Kind>
  Kind* Inert() {
    return stand_ins_.For<Kind>();
  }

  engine::StandIns stand_ins_;
  platform::Sprite sprite_;
  platform::SoundClip clip_;
  NullAudioSource audio_;
};

}  // namespace null
