#pragma once

#include <emscripten/val.h>

#include "web/bridge/JsObserver.h"

namespace web {

// Hears the size of the elements it observes change (a ResizeObserver) for as long as it
// lives: once each as observing starts, then after each layout that resized one, before
// the page paints. The handler gets that layout's entries.
class JsResizeObserver : public JsObserver {
 public:
  explicit JsResizeObserver(JsCallback::Handler on_entries);

  void Observe(const emscripten::val& target);
};

}  // namespace web
