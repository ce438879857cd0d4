#include "web/bridge/JsMicrotask.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

JsMicrotask::JsMicrotask(TaskHandler handler)
    : handler_(std::move(handler)), callback_([this](val) {
        queued_ = false;
        handler_();
      }) {}

void JsMicrotask::Queue() {
  if (queued_) return;
  queued_ = true;
  // A settled promise's reaction, as queueMicrotask would call the function with no
  // argument, and a JsCallback takes one.
  js::Global("Promise").call<val>("resolve").call<void>("then", callback_.Function());
}

}  // namespace web
