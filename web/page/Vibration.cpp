#include "web/page/Vibration.h"

#include <charconv>
#include <string>

#include "web/bridge/JsAttempt.h"
#include "web/bridge/JsText.h"
#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

void Vibrate(int milliseconds) {
  const val navigator = page::Navigator();
  if (milliseconds <= 0 || navigator["vibrate"].isUndefined()) return;
  AttemptCall(navigator, "vibrate", milliseconds);
}

int VibrationOf(const val& element, const char* attribute) {
  const val value = element.call<val>("getAttribute", std::string(attribute));
  if (!value.isString()) return 0;
  const std::string text = TextFromJs(value);
  int milliseconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
  return error == std::errc() && end == text.data() + text.size() ? milliseconds : 0;
}

}  // namespace web
