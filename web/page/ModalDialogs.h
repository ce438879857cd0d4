#pragma once

#include <vector>

#include <emscripten/val.h>

#include "web/bridge/JsMutationObserver.h"
#include "web/bridge/JsEventListener.h"

namespace web {

// The layout's dialogs ([data-modal]) are modal while on show, whoever shows them: the
// rest of the document is inert (out of reach of taps, the keyboard and screen
// readers) except what is marked data-keep-live (a bar that stays above the game's
// dialogs, the live region), and the keyboard's focus moves to the dialog's [autofocus]
// control, or else its first one. When the dialog goes, inert lifts and the focus goes
// back to where it was or, if that can no longer take it, to the next control after it
// that can (the start button after the time-up's continue). With several on show, the
// last in the document is the one on top.
class ModalDialogs {
 public:
  ModalDialogs();

 private:
  void Update();
  void Cover(const emscripten::val& dialog);
  void Uncover();
  void ReturnFocus();

  emscripten::val open_ = emscripten::val::null();
  emscripten::val return_to_ = emscripten::val::null();
  emscripten::val last_focused_ = emscripten::val::null();
  std::vector<emscripten::val> made_inert_;
  JsEventListener focus_in_;
  JsMutationObserver hidden_changes_;
};

}  // namespace web
