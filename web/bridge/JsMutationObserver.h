#pragma once

#include <emscripten/val.h>

#include "web/bridge/JsObserver.h"

namespace web {

// Hears changes to the nodes it observes (a MutationObserver) for as long as it lives.
// The handler gets each batch of mutation records, after the task that made the
// changes and before the page paints.
class JsMutationObserver : public JsObserver {
 public:
  explicit JsMutationObserver(JsCallback::Handler on_records);

  void Observe(const emscripten::val& target, const emscripten::val& options);
};

}  // namespace web
