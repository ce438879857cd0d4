#include "web/page/Vibration.h"

#include "web/bridge/JsAttempt.h"
#include "web/bridge/JsAttribute.h"
#include "web/bridge/JsNumber.h"
#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

void Vibrate(int milliseconds) {
  const val navigator = js::Navigator();
  if (milliseconds <= 0 || navigator["vibrate"].isUndefined()) return;
  AttemptCall(navigator, "vibrate", milliseconds);
}

int VibrationOf(const val& element, const char* attribute) {
  return WholeDecimal<int>(AttributeText(element, attribute)).value_or(0);
}

}  // namespace web
