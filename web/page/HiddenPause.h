#pragma once

#include <functional>

#include "web/bridge/JsEventListener.h"

namespace web {

// A call, the lock button or another app hides the page; a phone short of memory may
// freeze it too. Either way a running turn must not be lost to the clock: pause_turn
// runs then, and pauses the turn as the pause button would, if one is running.
class HiddenPause {
 public:
  explicit HiddenPause(std::function<void()> pause_turn);

 private:
  std::function<void()> pause_turn_;
  JsEventListener visibility_;
  JsEventListener freeze_;
};

}  // namespace web
