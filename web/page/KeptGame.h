#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <emscripten/val.h>

#include "app/KeptPlay.h"
#include "engine/Control.h"
#include "platform/Preferences.h"
#include "web/bridge/JsEventListener.h"

namespace web {

// The game in play, kept in the tab's sessionStorage so that a reload or a discarded tab
// cannot lose it: the settings its start-up read and, from its first change of turn on,
// where its play stands between turns. While one is kept the menu offers it back: its
// [data-kept-game] button runs the menu's own start of the game, and the game screen
// then comes back between turns with its settings, scores and team on turn (a turn that
// was running starts afresh, with its full clock). "Oyna" starts a new game instead, and
// leaving the game screen for the menu ends the kept game. Each tab keeps its own. A
// record this version cannot read (another version's, or damaged) is dropped.
class KeptGame final : public app::GameKeeper {
 public:
  using Press = std::function<void(const engine::Control& control)>;

  // `press` runs a control as a tap at the moment it is called.
  KeptGame(platform::Preferences& preferences, Press press);

  std::optional<app::KeptPlay> TakeKeptPlay() override;
  void Played(const app::KeptPlay& play) override;
  // After each event the engine took: follows the screen on show.
  void Follow(std::string_view screen);

 private:
  struct Record {
    std::int32_t turn_seconds;
    std::int32_t passes;
    std::string team_a;
    std::string team_b;
    app::KeptPlay play;
  };

  // The offer taken: the kept settings go back into the store, and the menu starts
  // the game.
  void OnClick(const emscripten::val& event);
  std::optional<Record> Read();
  void Write(const Record& record);
  void Drop();

  platform::Preferences& preferences_;
  Press press_;
  emscripten::val storage_;  // null when the page may not use it
  std::string screen_;
  std::optional<Record> game_;  // the game on show
  std::optional<app::KeptPlay> to_put_back_;  // until the tap that asked for it is over
  JsEventListener clicks_;
};

}  // namespace web
