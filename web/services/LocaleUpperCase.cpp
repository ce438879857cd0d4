#include "web/services/LocaleUpperCase.h"

#include "web/bridge/JsAttempt.h"
#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"

namespace web {

// The device's language decides (Turkish makes "i" an "İ"). A language that is no
// valid tag (WebKitGTK under LANG=C.UTF-8 reports "C") makes toLocaleUpperCase throw;
// then the root locale's rules apply.
std::string LocaleUpperCase(std::string_view text) {
  const emscripten::val string = TextToJs(text);
  const auto upper = AttemptCall(string, "toLocaleUpperCase", js::Navigator()["language"]);
  return TextFromJs(upper ? *upper : string.call<emscripten::val>("toUpperCase"));
}

}  // namespace web
