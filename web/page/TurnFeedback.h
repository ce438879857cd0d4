#pragma once

#include <emscripten/val.h>

namespace web {

// What the page adds to the game screen for a party that watches it from across a
// table, brought in step with what the screen shows after each step of the game (a
// tap, a tick), as the layout's attributes ask:
// - a control with data-spent-when="<field>" is spent (aria-disabled) while that
//   label's count is 0: "Pas" with no passes left;
// - a label with data-warn-from="N" has data-warning while its count is N down to 1:
//   the clock's last seconds;
// - an element with data-text-of="<field>" shows that label's text: the film named
//   in the time-up dialog;
// - when a [data-flash-on-change] label changes (a point scored), [data-point-flash]
//   shows its new text for a moment and the phone buzzes.
class TurnFeedback {
 public:
  // After every step of the game.
  void Update();

 private:
  void FlashChanged(const emscripten::val& screen);

  emscripten::val screen_ = emscripten::val::null();
  emscripten::val texts_ = emscripten::val::array();  // its score labels' texts as last seen
};

}  // namespace web
