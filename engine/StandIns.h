#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Audio.h"
#include "platform/Elements.h"

namespace engine {

// What a controller holds where its layout lacks a field, or holds another kind of
// element there: elements that do nothing, so that play goes on while the fault is
// reported. Sprites and clips stay null, which every backend already plays as nothing.
class StandIns {
 public:
  template <class Reference>
  Reference* For() {
    if constexpr (std::is_same_v<Reference, platform::Element>) return &element_;
    if constexpr (std::is_same_v<Reference, platform::TextLabel>) return &label_;
    if constexpr (std::is_same_v<Reference, platform::TextEntry>) return &entry_;
    if constexpr (std::is_same_v<Reference, platform::Picture>) return &picture_;
    if constexpr (std::is_same_v<Reference, platform::Dropdown>) return &dropdown_;
    if constexpr (std::is_same_v<Reference, const platform::Sprite> ||
                  std::is_same_v<Reference, const platform::SoundClip>) {
      return nullptr;
    }
  }

 private:
  template <class Interface>
  struct Inert : Interface {
    void SetShown(bool) override {}
  };
  struct Label final : Inert<platform::TextLabel> {
    void SetText(std::string_view) override {}
  };
  struct Entry final : Inert<platform::TextEntry> {
    std::string Text() const override { return {}; }
  };
  struct Picture final : Inert<platform::Picture> {
    void SetSprite(const platform::Sprite*) override {}
    void SetTint(platform::Color) override {}
  };
  struct Dropdown final : Inert<platform::Dropdown> {
    std::int32_t SelectedIndex() const override { return -1; }  // nothing chosen
    void Select(std::int32_t) override {}
  };

  Inert<platform::Element> element_;
  Label label_;
  Entry entry_;
  Picture picture_;
  Dropdown dropdown_;
};

}  // namespace engine
