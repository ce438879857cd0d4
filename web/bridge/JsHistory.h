#pragma once

#include <string>

#include <emscripten/val.h>

#include "web/bridge/JsAttempt.h"

namespace web {

// The window's session history, as far as a page moves in it: the state of the entry
// on show, an entry of its own pushed on top, and a step back. A push the browser
// refuses (Safari limits how often a page may push) says why.
class JsHistory {
 public:
  JsHistory();

  // Whether the entry on show carries this state (after a reload too).
  bool StateIs(const std::string& state) const;
  // An entry carrying `state` on top of the one on show, at the same address.
  JsOutcome Push(const std::string& state);
  void Back();

 private:
  emscripten::val history_;
};

// Whether a popstate event arrived on an entry that carries this state.
bool PoppedTo(const emscripten::val& event, const std::string& state);

}  // namespace web
