#pragma once

#include <functional>

#include <emscripten/val.h>

#include "web/bridge/JsEventListener.h"
#include "web/bridge/JsHistory.h"
#include "web/bridge/JsMicrotask.h"

namespace web {

// The back gesture (or button) on the game screen does not leave the game by mistake.
// While the game screen is on show and not paused, the page holds one history entry
// of its own on top of its page's (pushed when it is needed, taken back when the menu
// comes); a back then pops that entry instead of leaving. A back in a running turn
// pauses it; between turns (or over a dialog) the game screen stays; a back within
// the pause leaves the page as the platform does. On the menu, back is the platform's.
// What the game is doing, and the pause, the app tells (Game).
class BackGesture {
 public:
  struct Game {
    std::function<bool()> on_show;  // the game screen is on show
    std::function<bool()> paused;   // its pause panel is on show
    std::function<bool()> running;  // a turn runs
    std::function<void()> pause;    // pauses the running turn
  };

  explicit BackGesture(Game game);

  // After anything that may have changed the screen: holds or gives back the entry.
  void Follow();

 private:
  void OnPopState(const emscripten::val& event);
  void Hold();

  Game game_;
  JsHistory history_;
  bool held_;  // the page's entry on top is ours (after a reload too)
  int own_pops_ = 0;  // backs this asked for, whose popstate is not a player's
  JsMicrotask pause_;  // after the popstate, so that the pause's own Follow comes after it
  JsEventListener pop_state_;
};

}  // namespace web
