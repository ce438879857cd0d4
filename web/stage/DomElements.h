#pragma once

#include <string>

#include <emscripten/val.h>

#include "platform/Elements.h"

namespace web {

// A picture asset by its slot name ("s17") and the address of its image.
class DomSprite final : public platform::Sprite {
 public:
  DomSprite(std::string name, std::string url) : name_(std::move(name)), url_(std::move(url)) {}
  const std::string& Name() const { return name_; }
  const std::string& Url() const { return url_; }

 private:
  std::string name_;
  std::string url_;
};

// Shows and hides one document element through its hidden attribute.
template <class Interface>
class DomShown : public Interface {
 public:
  explicit DomShown(emscripten::val element) : element_(std::move(element)) {}
  void SetShown(bool shown) override { element().set("hidden", !shown); }

 protected:
  emscripten::val element() const { return element_; }  // a handle, cheap to copy

 private:
  emscripten::val element_;
};

using DomElement = DomShown<platform::Element>;

// Its text goes in as text, never as markup.
class DomTextLabel final : public DomShown<platform::TextLabel> {
 public:
  using DomShown::DomShown;
  void SetText(std::string_view text) override;
};

// An <input> the players type into.
class DomTextEntry final : public DomShown<platform::TextEntry> {
 public:
  using DomShown::DomShown;
  std::string Text() const override;
};

// Shows a sprite (an <img> loads it; data-sprite names its slot) and takes a tint as
// its background colour.
class DomPicture final : public DomShown<platform::Picture> {
 public:
  using DomShown::DomShown;
  void SetSprite(const platform::Sprite* sprite) override;
  void SetTint(platform::Color tint) override;
};

// A <select>.
class DomDropdown final : public DomShown<platform::Dropdown> {
 public:
  using DomShown::DomShown;
  std::int32_t SelectedIndex() const override;
};

}  // namespace web
