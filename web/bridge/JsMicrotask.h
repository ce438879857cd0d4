#pragma once

#include "web/bridge/JsCallback.h"

namespace web {

// Runs a handler in a microtask: after the script that asked for it and before the page
// paints, once however often it was asked for in between (as a MutationObserver hears a
// task's changes in one batch). Gone before then, nothing runs.
class JsMicrotask {
 public:
  explicit JsMicrotask(TaskHandler handler);
  JsMicrotask(const JsMicrotask&) = delete;
  JsMicrotask& operator=(const JsMicrotask&) = delete;

  void Queue();

 private:
  TaskHandler handler_;
  bool queued_ = false;
  JsCallback callback_;
};

}  // namespace web
