#pragma once

#include <vector>

#include <emscripten/val.h>

#include "web/bridge/JsEventListener.h"
#include "web/bridge/JsMicrotask.h"
#include "web/bridge/JsMutationObserver.h"
#include "web/stage/DomChanges.h"
#include "web/stage/DomReveals.h"

namespace web {

// The layout's dialogs ([data-modal]) are modal while on show, whoever shows them: the
// rest of the document is inert (out of reach of taps, the keyboard and screen
// readers) except what is marked data-keep-live (a bar that stays above the game's
// dialogs, the live region) unless the dialog covers that too (data-modal-whole: all
// but the live region), and
// the keyboard's focus moves to the dialog's [autofocus]
// control, or else its first one. When the dialog goes, inert lifts and the focus goes
// back to where it was or, if that can no longer take it, to the next control after it
// that can (the start button after the time-up's continue). With several on show, the
// last in the document is the one on top. The stage says what it shows and hides; the
// dialogs outside its screens (the interstitial's) are watched each on its own. Either
// way the dialogs are looked at once, after the script that changed them. A dialog
// that comes, and what one uncovers as it goes, are revealed to a player then.
class ModalDialogs final : public DomChanges::Watcher {
 public:
  ModalDialogs(DomChanges& changes, DomReveals& reveals);
  ~ModalDialogs() override;
  ModalDialogs(const ModalDialogs&) = delete;
  ModalDialogs& operator=(const ModalDialogs&) = delete;

  void ShownChanged(const emscripten::val& element, bool shown) override;
  void Rewrote(const emscripten::val&) override {}

 private:
  void Update();
  void Cover(const emscripten::val& dialog);
  void Uncover();
  void ReturnFocus();

  emscripten::val open_ = emscripten::val::null();
  emscripten::val return_to_ = emscripten::val::null();
  emscripten::val last_focused_ = emscripten::val::null();
  std::vector<emscripten::val> made_inert_;
  DomChanges& changes_;
  DomReveals& reveals_;
  JsMicrotask update_;
  JsEventListener focus_in_;
  JsMutationObserver others_shown_;
};

}  // namespace web
