#include "web/bridge/JsWhenIdle.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

namespace {

constexpr int kLatestMs = 1000;

}  // namespace

JsWhenIdle::JsWhenIdle(TaskHandler handler)
    : callback_([handler](val) { handler(); }), fallback_(std::move(handler)) {
  const val window = js::Window();
  if (window["requestIdleCallback"].isUndefined()) {
    fallback_.Start(kLatestMs);
    return;
  }
  val options = val::object();
  options.set("timeout", kLatestMs);
  window.call<val>("requestIdleCallback", callback_.Function(), options);
}

}  // namespace web
