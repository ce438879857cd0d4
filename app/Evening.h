#pragma once

#include <optional>

#include "app/FilmDeck.h"
#include "app/Keeper.h"
#include "app/KeptGame.h"
#include "app/Phase.h"
#include "engine/Control.h"
#include "engine/Diagnostics.h"
#include "engine/ScreenCatalog.h"
#include "platform/SessionStore.h"
#include "platform/Share.h"
#include "platform/Text.h"

namespace app {

// The game put together for an evening: the two screens with what the app adds around
// their controllers (MenuScreen, GameScreen), the game kept between them, and what the
// phone's interruptions make the game do. A backend reports an interruption; the app
// says what follows, through the game's own controls.
class Evening {
 public:
  // `random`: what the game draws from, and the deck of films shuffles with.
  Evening(platform::SessionStore& session, platform::Preferences& preferences,
          platform::Random& random, const platform::Text& text, platform::Share& share,
          engine::Diagnostics& diagnostics);
  Evening(const Evening&) = delete;
  Evening& operator=(const Evening&) = delete;

  // "menu" and "oyun"; the engine opens "menu" first.
  engine::ScreenCatalog Screens();

  // The game screen is on show; its pause panel is.
  bool InGame() const { return phase_ != Phase::kNoGame; }
  bool Paused() const { return phase_ == Phase::kPaused; }
  // The pause that a hidden page or a back gesture asks for: the pause button's own
  // operation, for the engine's tap door, on show only while a turn runs.
  const engine::Control& PauseTurn() const { return pause_turn_; }
  // The films dealt while no film may come back.
  FilmDeck& Deck() { return deck_; }

 private:
  class PauseTurnControl final : public engine::Control {
   public:
    explicit PauseTurnControl(const Phase& phase) : phase_(phase) {}
    std::string_view Operation() const override;
    bool OnShow() const override { return phase_ == Phase::kTurnRunning; }

   private:
    const Phase& phase_;
  };

  platform::Preferences& preferences_;
  platform::Share& share_;
  Keeper keeper_;
  FilmDeck deck_;
  Phase phase_ = Phase::kNoGame;
  std::optional<KeptGame> to_put_back_;
  PauseTurnControl pause_turn_{phase_};
};

}  // namespace app
