#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a controller can do with the things its screen layout shows. The layout owns
// every element; controllers only hold pointers the engine fills by name.
namespace platform {

struct Color {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  std::uint8_t alpha;
  friend bool operator==(const Color&, const Color&) = default;
};

// A picture asset (one of the film pictures, say); only the layout knows its content.
class Sprite {
 public:
  virtual ~Sprite() = default;
};

// A panel, a button or anything else that is only shown or hidden.
class Element {
 public:
  virtual ~Element() = default;
  virtual void SetShown(bool shown) = 0;
};

class TextLabel : public Element {
 public:
  virtual void SetText(std::string_view text) = 0;
};

// An element with a text component the players type into.
class TextEntry : public Element {
 public:
  virtual std::string Text() const = 0;
};

class Picture : public Element {
 public:
  virtual void SetSprite(const Sprite* sprite) = 0;
  virtual void SetTint(Color tint) = 0;
};

class Dropdown : public Element {
 public:
  virtual std::int32_t SelectedIndex() const = 0;
  // Shows that option chosen, as a player would have chosen it.
  virtual void Select(std::int32_t index) = 0;
};

}  // namespace platform
