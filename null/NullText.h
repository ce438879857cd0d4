#pragma once

#include <string>
#include <string_view>

#include "platform/Text.h"

namespace null {

// Changes no letter: a device with no culture to follow. Counts code points, as a
// device that knows no characters beyond them.
class NullText final : public platform::Text {
 public:
  std::string ToUpper(std::string_view text) const override { return std::string(text); }
  std::string FirstCharacters(std::string_view text, std::size_t count) const override;
};

}  // namespace null
