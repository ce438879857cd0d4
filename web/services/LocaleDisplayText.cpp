#include "web/services/LocaleDisplayText.h"

#include "web/bridge/JsCharacters.h"
#include "web/services/BidiIsolation.h"
#include "web/services/LocaleUpperCase.h"

namespace web {

std::string LocaleDisplayText::ToUpper(std::string_view text) const {
  return IsolatedForDisplay(LocaleUpperCase(text));
}

std::string LocaleDisplayText::FirstCharacters(std::string_view text, std::size_t count) const {
  return web::FirstCharacters(text, count);
}

}  // namespace web
