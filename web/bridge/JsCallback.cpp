#include "web/bridge/JsCallback.h"

#include <map>

#include <emscripten/bind.h>

namespace web {
namespace {

std::map<std::uint32_t, JsCallback::Handler*>& Handlers() {
  static std::map<std::uint32_t, JsCallback::Handler*> handlers;
  return handlers;
}

std::uint32_t NextId() {
  static std::uint32_t last = 0;
  return ++last;
}

}  // namespace

JsCallback::JsCallback(Handler handler)
    : id_(NextId()),
      handler_(std::move(handler)),
      function_(emscripten::val::module_property("dispatchCallback")
                    .call<emscripten::val>("bind", emscripten::val::null(), id_)) {
  Handlers()[id_] = &handler_;
}

JsCallback::~JsCallback() { Handlers().erase(id_); }

void JsCallback::Dispatch(std::uint32_t id, emscripten::val argument) {
  const auto found = Handlers().find(id);
  if (found == Handlers().end()) return;
  // Held by this call too, because the handler may destroy its own callback (a screen
  // switch does).
  const Handler handler = *found->second;
  handler(std::move(argument));
}

EMSCRIPTEN_BINDINGS(js_callback) {
  emscripten::function("dispatchCallback", &JsCallback::Dispatch);
}

}  // namespace web
