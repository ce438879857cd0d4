#pragma once

#include <string>
#include <string_view>

namespace platform {

class Text {
 public:
  virtual ~Text() = default;
  // Upper case by the rules of the device's language ("istanbul" -> "İSTANBUL" in Turkish).
  virtual std::string ToUpper(std::string_view text) const = 0;
};

}  // namespace platform
