#pragma once

#include <functional>

#include "web/bridge/JsEventListener.h"

namespace web {

// A call, the lock button or another app hides the page: a running turn must not be
// lost to the clock, so `pause_turn` runs then (the app pauses a turn if one runs). A
// page the phone freezes was hidden first.
class HiddenPause {
 public:
  explicit HiddenPause(std::function<void()> pause_turn);

 private:
  std::function<void()> pause_turn_;
  JsEventListener visibility_;
};

}  // namespace web
