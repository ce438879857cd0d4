#pragma once

#include <emscripten/val.h>

#include "web/bridge/JsEventListener.h"
#include "web/bridge/JsMutationObserver.h"
#include "web/bridge/JsResizeObserver.h"

namespace web {

// A text that steps down in size to fit its box, where the layout asks for it with
// data-fit-steps="N": while its text runs out of its box (a word wider than the box, or
// more lines than it has room for), it takes data-fit-step="1", then "2", up to "N",
// whose sizes the style sheet gives, and keeps the first at which it fits (the last, if
// none does). It fits anew after a text in the box around it changed, or was shown or
// hidden (its own, or one that shares its room), when that box changes size (a turned
// phone, a panel opening beside it, its screen shown) and when a font has arrived.
class DomTextFit {
 public:
  explicit DomTextFit(emscripten::val element);
  DomTextFit(const DomTextFit&) = delete;
  DomTextFit& operator=(const DomTextFit&) = delete;

 private:
  void Fit();
  void TakeStep(int step);
  bool RunsOut() const;
  double FontExcess() const;

  emscripten::val element_;
  int steps_;
  JsMutationObserver rewrites_;
  JsResizeObserver room_;
  JsEventListener fonts_;
};

}  // namespace web
