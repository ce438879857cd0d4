#pragma once

#include <vector>

#include <emscripten/val.h>

#include "web/bridge/JsEventListener.h"

namespace web {

// Keeps a tap from falling through to a control that was not there for it. A touch
// counts for the control it began on, and only if a player could reach that control
// when it began: a control that came on show under a finger takes nothing from it.
// For a moment after a tap closed a dialog ([data-modal]), the controls the dialog
// covered or hid take no tap either: the second tap of a quick double tap on "Devam"
// or "Kapat" does not land on the "Başla" that comes in the dialog's place. Controls
// that were within reach all along (the bar above the dialogs; Pas, Pas) count every
// time. A click that no touch began (the keyboard, a screen reader) counts from its
// own time.
class DomTapGuard {
 public:
  DomTapGuard();

  // Whether this click (the one being dispatched) counts for the control.
  bool Takes(const emscripten::val& control, const emscripten::val& click) const;

 private:
  void OnPointerDown(const emscripten::val& event);
  void OnClick(const emscripten::val& event);
  bool Armed(const emscripten::val& control, double time) const;

  bool touching_ = false;
  emscripten::val touched_ = emscripten::val::null();  // what the touch may reach
  emscripten::val click_ = emscripten::val::null();
  emscripten::val click_takes_ = emscripten::val::null();
  // The dialogs on show at the last click that met one, and the controls reachable then.
  double dialog_click_ms_ = 0.0;
  std::vector<emscripten::val> dialogs_;
  std::vector<emscripten::val> reachable_;
  JsEventListener downs_;
  JsEventListener cancels_;
  JsEventListener clicks_;
};

}  // namespace web
