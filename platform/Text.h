#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Text {
 public:
  virtual ~Text() = default;
  // Upper case by the rules of the device's language ("istanbul" -> "İSTANBUL" in Turkish).
  virtual std::string ToUpper(std::string_view text) const = 0;
  // The text's first `count` characters as a player counts them (an "e" and its accent,
  // or an emoji made of several code points, is one); the whole text when it is no
  // longer. A cut never splits a character.
  virtual std::string FirstCharacters(std::string_view text, std::size_t count) const = 0;
};

}  // namespace platform
