#pragma once

#include <emscripten/val.h>

#include "web/bridge/JsCallback.h"

namespace web {

// Hears changes to the nodes it observes (a MutationObserver) for as long as it lives.
// The handler gets each batch of mutation records, after the task that made the
// changes and before the page paints.
class JsMutationObserver {
 public:
  explicit JsMutationObserver(JsCallback::Handler on_records);
  ~JsMutationObserver();

  void Observe(const emscripten::val& target, const emscripten::val& options);
  JsMutationObserver(const JsMutationObserver&) = delete;
  JsMutationObserver& operator=(const JsMutationObserver&) = delete;

 private:
  JsCallback callback_;
  emscripten::val observer_;
};

}  // namespace web
