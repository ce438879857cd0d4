#pragma once

#include <functional>

#include "engine/Control.h"
#include "engine/Engine.h"
#include "web/page/BackGesture.h"
#include "web/page/HiddenPause.h"
#include "web/page/KeptGame.h"

namespace web {

// What the page does around the game when a phone interrupts it, through the game's
// own controls: a running turn pauses when the page is hidden or frozen, and at a back
// gesture; the menu follows the game kept for a reload or a discarded tab. `press`
// runs a control of the page as a tap at the moment it is called.
class GameInterruptions {
 public:
  using Press = std::function<void(const engine::Control& control)>;

  GameInterruptions(KeptGame& kept_game, engine::Engine& engine, Press press);

  // After each event the engine took.
  void AfterEvent();

 private:
  bool OnGameScreen() const;
  bool Paused() const;
  bool PauseTurn();

  engine::Engine& engine_;
  Press press_;
  KeptGame& kept_game_;
  HiddenPause hidden_pause_;
  BackGesture back_gesture_;
};

}  // namespace web
