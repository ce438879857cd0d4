#include "web/ScreenWakeLock.h"

namespace web {
namespace {

using emscripten::val;

bool PageVisible() {
  return val::global("document")["visibilityState"].as<std::string>() == "visible";
}

}  // namespace

ScreenWakeLock::ScreenWakeLock()
    : on_granted_([this](val sentinel) {
        asking_ = false;
        sentinel_ = std::move(sentinel);
      }),
      on_refused_([this](val) { asking_ = false; }),
      visibility_(val::global("document"), "visibilitychange", [this](val) {
        if (wanted_ && PageVisible()) Request();
      }) {}

void ScreenWakeLock::KeepScreenAwake() {
  wanted_ = true;
  Request();
}

void ScreenWakeLock::Request() {
  const val wake_lock = val::global("navigator")["wakeLock"];
  if (wake_lock.isUndefined() || asking_ || !PageVisible()) return;
  if (!sentinel_.isNull() && !sentinel_["released"].as<bool>()) return;
  asking_ = true;
  Then(wake_lock.call<val>("request", std::string("screen")), on_granted_, on_refused_);
}

}  // namespace web
