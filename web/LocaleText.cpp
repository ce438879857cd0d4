#include "web/LocaleText.h"

#include "web/BidiIsolation.h"
#include "web/JsText.h"
#include "web/Page.h"

namespace web {

std::string LocaleText::ToUpper(std::string_view text) const {
  const emscripten::val upper =
      TextToJs(text).call<emscripten::val>("toLocaleUpperCase", page::Navigator()["language"]);
  return IsolatedForDisplay(TextFromJs(upper));
}

}  // namespace web
