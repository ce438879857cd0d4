#pragma once

#include "platform/Text.h"

namespace web {

// Upper case by the rules of the browser's language (navigator.language), or of the
// root locale where that is no valid language tag.
class LocaleText final : public platform::Text {
 public:
  std::string ToUpper(std::string_view text) const override;
};

}  // namespace web
