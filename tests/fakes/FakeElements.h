#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Elements.h"

namespace fakes {

// Remembers the last show/hide; nullopt while the element keeps its layout state,
// which is shown unless the layout starts it hidden.
class ShowState {
 public:
  std::optional<bool> Shown() const { return shown_; }
  // Whether it is shown at this moment, by the last show/hide or else by the layout.
  bool Visible() const { return shown_.value_or(!hidden_at_load_); }
  void StartHidden() { hidden_at_load_ = true; }

 protected:
  void Set(bool shown) { shown_ = shown; }

 private:
  std::optional<bool> shown_;
  bool hidden_at_load_ = false;
};

template <class Base>
class Shows : public Base, public ShowState {
 public:
  void SetShown(bool shown) override { Set(shown); }
};

class FakeElement final : public Shows<platform::Element> {};

class FakeLabel final : public Shows<platform::TextLabel> {
 public:
  // The text the layout gave the label, kept until the controller writes one.
  static constexpr std::string_view kLayoutText = "(layout text)";

  void SetText(std::string_view text) override { texts_.emplace_back(text); }
  std::string Text() const { return texts_.empty() ? std::string(kLayoutText) : texts_.back(); }
  // Every text written, oldest first.
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
};

class FakeTextEntry final : public Shows<platform::TextEntry> {
 public:
  std::string Text() const override { return text_; }
  void Type(std::string_view text) { text_ = text; }

 private:
  std::string text_;
};

class FakeDropdown final : public Shows<platform::Dropdown> {
 public:
  std::int32_t SelectedIndex() const override { return index_; }
  void Select(std::int32_t index) { index_ = index; }

 private:
  std::int32_t index_ = 0;
};

// A picture asset named like its layout field ("s17").
class FakeSprite final : public platform::Sprite {
 public:
  explicit FakeSprite(std::string_view name) : name_(name) {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

class FakePicture final : public Shows<platform::Picture> {
 public:
  void SetSprite(const platform::Sprite* sprite) override { sprite_ = sprite; }
  void SetTint(platform::Color tint) override { tints_.push_back(tint); }

  const platform::Sprite* SpriteShown() const { return sprite_; }
  // The name of the sprite shown, "" when none was set.
  std::string SpriteName() const;
  std::optional<platform::Color> Tint() const;
  const std::vector<platform::Color>& Tints() const { return tints_; }

 private:
  const platform::Sprite* sprite_ = nullptr;
  std::vector<platform::Color> tints_;
};

}  // namespace fakes
