#pragma once

#include <string>
#include <string_view>

#include "platform/Text.h"

namespace fakes {

// Upper-cases UTF-8 text by Turkish rules: i -> İ, ı -> I, ç ğ ö ş ü -> Ç Ğ Ö Ş Ü,
// other ASCII letters as usual; everything else is copied. A character is a code point
// with the combining accents (U+0300 to U+036F) that follow it, and a zero-width joiner
// (U+200D) binds the next code point to it, as in an emoji family.
class TurkishText final : public platform::Text {
 public:
  std::string ToUpper(std::string_view text) const override;
  std::string FirstCharacters(std::string_view text, std::size_t count) const override;
};

}  // namespace fakes
