#pragma once

#include <emscripten/val.h>

#include "web/bridge/JsCallback.h"

namespace web {

// Runs a handler once, in a task of its own after those already queued (a
// MessageChannel message: no timer clamps it, and the page may paint and take input in
// between). Gone before then, nothing runs.
class JsNextTask {
 public:
  explicit JsNextTask(TaskHandler handler);
  ~JsNextTask();
  JsNextTask(const JsNextTask&) = delete;
  JsNextTask& operator=(const JsNextTask&) = delete;

 private:
  JsCallback callback_;
  emscripten::val channel_;
};

}  // namespace web
