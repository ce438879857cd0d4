#include "web/services/LocaleDisplayText.h"

#include "web/services/BidiIsolation.h"
#include "web/services/LocaleUpperCase.h"

namespace web {

std::string LocaleDisplayText::ToUpper(std::string_view text) const {
  return IsolatedForDisplay(LocaleUpperCase(text));
}

}  // namespace web
