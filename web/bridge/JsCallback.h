#pragma once

#include <cstdint>

#include <emscripten/val.h>

#include "web/bridge/JsHandler.h"

namespace web {

// A JavaScript function that calls a C++ handler with its one argument. Once this
// object is gone the function does nothing, so a late promise or timer is harmless.
class JsCallback {
 public:
  using Handler = JsHandler;

  explicit JsCallback(Handler handler);
  ~JsCallback();
  JsCallback(const JsCallback&) = delete;
  JsCallback& operator=(const JsCallback&) = delete;

  const emscripten::val& Function() const { return function_; }

  // Entry point of every such function; ids of callbacks already gone are ignored.
  static void Dispatch(std::uint32_t id, emscripten::val argument);

 private:
  std::uint32_t id_;
  Handler handler_;
  emscripten::val function_;
};

}  // namespace web
