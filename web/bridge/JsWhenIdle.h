#pragma once

#include "web/bridge/JsCallback.h"
#include "web/bridge/JsTimeout.h"

namespace web {

// Runs a handler once, when the page is next idle (requestIdleCallback, at most a
// second late; a timeout where the browser has none). Gone before then, nothing runs.
class JsWhenIdle {
 public:
  explicit JsWhenIdle(TaskHandler handler);

 private:
  JsCallback callback_;
  JsTimeout fallback_;
};

}  // namespace web
