#pragma once

#include <string>
#include <string_view>

#include "platform/Text.h"

namespace null {

// Changes no letter: a device with no culture to follow.
class NullText final : public platform::Text {
 public:
  std::string ToUpper(std::string_view text) const override { return std::string(text); }
};

}  // namespace null
