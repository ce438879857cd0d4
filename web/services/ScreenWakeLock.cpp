#include "web/services/ScreenWakeLock.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

ScreenWakeLock::ScreenWakeLock()
    : visibility_(js::Document(), "visibilitychange", [this](val) {
        if (wanted_ && !js::Hidden()) Request();
      }) {}

void ScreenWakeLock::KeepScreenAwake() {
  wanted_ = true;
  Request();
}

void ScreenWakeLock::Request() {
  const val wake_lock = js::Navigator()["wakeLock"];
  if (wake_lock.isUndefined() || asking_ || !!js::Hidden()) return;
  if (!sentinel_.isNull() && !sentinel_["released"].as<bool>()) return;
  asking_ = true;
  promises_.Then(
      wake_lock.call<val>("request", std::string("screen")),
      [this](val sentinel) {
        asking_ = false;
        sentinel_ = std::move(sentinel);
      },
      [this](val) { asking_ = false; });
}

}  // namespace web
