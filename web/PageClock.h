#pragma once

#include <emscripten/val.h>

#include "engine/ScreenHost.h"
#include "web/EventListener.h"
#include "web/JsCallback.h"

namespace web {

// Drives the screen host's clock from performance.now(). A late wake (a busy thread)
// hands over all the time that passed, so missed ticks run at once; while the page is
// hidden the clock stands still and resumes where it was. The next wake is a timeout
// for the next scheduled call, or the next frame for a call due now.
class FrameClock {
 public:
  explicit FrameClock(engine::ScreenHost& host);

  // Brings the host's clock up to now (before an operation runs, so what it schedules
  // counts from this moment).
  void Advance();
  // Arranges the wake for the next scheduled call (after anything that may schedule).
  void Arm();

 private:
  void Wake();
  void OnVisibilityChange();
  void Disarm();

  engine::ScreenHost& host_;
  double last_ms_;
  bool hidden_;
  emscripten::val timeout_ = emscripten::val::null();
  emscripten::val frame_ = emscripten::val::null();
  JsCallback on_wake_;
  EventListener visibility_;
};

}  // namespace web
