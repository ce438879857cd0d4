#include "web/LocaleText.h"

#include "web/JsAttempt.h"
#include "web/Page.h"

namespace web {

// The device's language decides (Turkish makes "i" an "İ"). A language that is no
// valid tag (WebKitGTK under LANG=C.UTF-8 reports "C") makes toLocaleUpperCase throw;
// then the root locale's rules apply.
std::string LocaleText::ToUpper(std::string_view text) const {
  const emscripten::val string{std::string(text)};
  const auto upper = AttemptCall(string, "toLocaleUpperCase", page::Navigator()["language"]);
  if (upper) return upper->as<std::string>();
  return string.call<std::string>("toUpperCase");
}

}  // namespace web
