#include "web/bridge/JsWhenIdle.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

namespace {

constexpr int kLatestMs = 1000;

}  // namespace

JsWhenIdle::JsWhenIdle(TaskHandler handler)
    : callback_([handler = std::move(handler)](val) { handler(); }) {
  const val window = page::Window();
  if (window["requestIdleCallback"].isUndefined()) {
    window.call<val>("setTimeout", callback_.Function(), kLatestMs, val::undefined());
    return;
  }
  val options = val::object();
  options.set("timeout", kLatestMs);
  window.call<val>("requestIdleCallback", callback_.Function(), options);
}

}  // namespace web
