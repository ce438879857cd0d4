#pragma once

#include <emscripten/val.h>

#include "web/bridge/JsCallback.h"

namespace web {

// The window's setTimeout for one handler: Start arms it (again, replacing the wait
// armed before), Cancel and the destructor disarm it, so that it never fires for a
// handler that is gone.
class JsTimeout {
 public:
  explicit JsTimeout(TaskHandler handler);
  ~JsTimeout();
  JsTimeout(const JsTimeout&) = delete;
  JsTimeout& operator=(const JsTimeout&) = delete;

  void Start(double delay_ms);
  void Cancel();
  bool Armed() const { return !id_.isNull(); }

 private:
  TaskHandler handler_;
  JsCallback callback_;
  emscripten::val id_ = emscripten::val::null();
};

}  // namespace web
