#pragma once

#include <emscripten/val.h>

#include "web/bridge/JsCallback.h"

namespace web {

// What the page's observers (MutationObserver, ResizeObserver) share: one is made by a
// function of a JavaScript library, as it calls back with its entries and itself and a
// JsCallback takes one argument; the handler gets each batch of entries; it is
// disconnected when it goes.
class JsObserver {
 public:
  JsObserver(const JsObserver&) = delete;
  JsObserver& operator=(const JsObserver&) = delete;

 protected:
  using Make = emscripten::EM_VAL (*)(emscripten::EM_VAL callback);

  JsObserver(Make make, JsCallback::Handler on_entries);
  ~JsObserver();

  const emscripten::val& observer() const { return observer_; }

 private:
  JsCallback callback_;
  emscripten::val observer_;
};

}  // namespace web
