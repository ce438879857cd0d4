#pragma once

#include <emscripten/val.h>

#include "platform/Device.h"
#include "web/bridge/JsEventListener.h"
#include "web/bridge/JsPromises.h"

namespace web {

// Keeps the screen on with the Screen Wake Lock. The browser drops the lock whenever
// the page is hidden, so it is asked for again when the page shows; where the API is
// missing (or refuses) the screen simply follows the device's own setting.
class ScreenWakeLock final : public platform::Device {
 public:
  ScreenWakeLock();
  void KeepScreenAwake() override;

 private:
  void Request();

  bool wanted_ = false;
  bool asking_ = false;
  emscripten::val sentinel_ = emscripten::val::null();
  JsEventListener visibility_;
  JsPromises promises_;
};

}  // namespace web
