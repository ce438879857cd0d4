#pragma once

#include <limits>

#include <emscripten/val.h>

#include "web/bridge/JsEventListener.h"
#include "web/stage/DomReveals.h"

namespace web {

// Keeps a tap from falling through to a control that was not there for it, whoever
// listens to that control (the stage, the ad, the kept game) and a link alike: a click
// it refuses goes no further. A touch counts for the control it began on, and only if a
// player could reach that control when it began: a control that came on show under a
// finger takes nothing from it. For a moment after a tap, a touch where that tap landed
// counts only on the control it reached: the second tap of a quick double tap on
// "Devam", "Kapat", "Doğru" or "Kaydet" does not land on the "Başla", the ad or the sound
// button that comes in its place, while "Pas, Pas" counts twice and a quick tap
// elsewhere counts. A click that no touch began (the keyboard, a screen reader) has no
// place: for that moment it counts only on the control the last tap reached, since the
// focus may have moved to another. That moment is the arming time of a control that
// came on show (engine::kArmingSeconds), which the engine keeps for the stage's
// controls and the guard for the page's others (the ad's, the failed start's): one
// that came on show more lately than that takes no click.
class TapGuard {
 public:
  explicit TapGuard(DomReveals& reveals);

 private:
  void OnPointerDown(const emscripten::val& event);
  void OnClick(const emscripten::val& event);
  bool Armed(const emscripten::val& control, const emscripten::val& event, bool touch) const;
  bool WhereLastTapLanded(const emscripten::val& event) const;
  void Land(const emscripten::val& click, const emscripten::val& control);

  DomReveals& reveals_;
  bool touching_ = false;
  emscripten::val touched_ = emscripten::val::null();  // what the touch may reach
  // The last click the guard let through: when, the control it reached, and that
  // control's box then.
  double tap_ms_ = -std::numeric_limits<double>::infinity();
  emscripten::val tap_control_ = emscripten::val::null();
  double left_ = 0.0, top_ = 0.0, right_ = 0.0, bottom_ = 0.0;
  JsEventListener downs_;
  JsEventListener cancels_;
  JsEventListener clicks_;
};

}  // namespace web
