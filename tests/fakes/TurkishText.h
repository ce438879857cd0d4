#pragma once

#include <string>
#include <string_view>

#include "platform/Text.h"

namespace fakes {

// Upper-cases UTF-8 text by Turkish rules: i -> İ, ı -> I, ç ğ ö ş ü -> Ç Ğ Ö Ş Ü,
// other ASCII letters as usual; everything else is copied.
class TurkishText final : public platform::Text {
 public:
  std::string ToUpper(std::string_view text) const override;
};

}  // namespace fakes
