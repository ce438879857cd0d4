#include "web/page/GameInterruptions.h"

#include <string>

#include "web/bridge/JsPage.h"
#include "web/stage/DomControl.h"
#include "web/stage/DomReach.h"

namespace web {
namespace {

using emscripten::val;

// In the game screen as it is on show (its section is replaced at each load).
val GameElement(const char* selector) {
  return page::Document().call<val>(
      "querySelector", std::string("[data-screen=\"oyun\"]:not([hidden]) ") + selector);
}

}  // namespace

GameInterruptions::GameInterruptions(KeptGame& kept_game, engine::Engine& engine, Press press)
    : engine_(engine),
      press_(std::move(press)),
      kept_game_(kept_game),
      hidden_pause_([this] { PauseTurn(); }),
      back_gesture_({[this] { return OnGameScreen(); }, [this] { return Paused(); },
                     [this] { return PauseTurn(); }}) {}

void GameInterruptions::AfterEvent() {
  kept_game_.Follow(engine_.CurrentScreen());
  back_gesture_.Follow();
}

bool GameInterruptions::OnGameScreen() const { return engine_.CurrentScreen() == "oyun"; }

bool GameInterruptions::Paused() const {
  const val panel = GameElement("[data-field=\"pause\"]");
  return !panel.isNull() && reach::Shown(panel);
}

// Only a running turn lets a player reach the pause button.
bool GameInterruptions::PauseTurn() {
  const val button = GameElement("[data-op=\"stop\"]");
  if (button.isNull()) return false;
  const DomControl control(button);
  if (!control.OnShow()) return false;
  press_(control);
  return true;
}

}  // namespace web
