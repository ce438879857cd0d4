#pragma once

#include <functional>
#include <optional>

#include <emscripten/val.h>

#include "web/bridge/JsEventListener.h"
#include "web/bridge/JsCallback.h"
#include "web/bridge/JsTimeout.h"

namespace web {

// The engine's time base in the page, in seconds: the page's clock (performance.now(),
// the base of every event's timeStamp) less the time the page spent hidden, so that
// while the page is hidden the game's time stands still and resumes where it was. It
// wakes the engine when asked: by a timeout, or on the next frame for a time already
// reached. The wake handler answers when to wake it next, and the clock arms that
// itself. A wake that comes late (a busy thread) first waits a moment, because the
// taps that happened meanwhile reach the page only after the timer: they must reach
// the engine before the ticks they came before.
class PageClock {
 public:
  // Gets the time of the wake; answers the time of the next one (nullopt: none).
  using WakeHandler = std::function<std::optional<double>(double now)>;

  explicit PageClock(WakeHandler on_wake);

  double Now() const;
  // When an event happened, on the same base; never later than now.
  double TimeOf(const emscripten::val& event) const;
  // Wakes the handler at once, and arms the wake it answers.
  void WakeNow();
  // Replaces the wake asked for before; nullopt: no wake. The same time again leaves
  // the timer as it is.
  void WakeAt(std::optional<double> time);

 private:
  double FromPageMs(double page_ms) const;
  void OnTimer();
  void OnVisibilityChange();
  void Arm();
  void Disarm();

  WakeHandler on_wake_;
  double hidden_ms_ = 0.0;               // all the time spent hidden so far
  std::optional<double> hidden_since_;   // page time it was hidden at, while hidden
  std::optional<double> wake_at_;
  double expected_at_ = 0.0;  // when the armed timer should fire: its wake, or at once
  bool settling_ = false;
  emscripten::val frame_ = emscripten::val::null();
  JsCallback on_frame_;
  JsTimeout timeout_;
  JsEventListener visibility_;
};

}  // namespace web
