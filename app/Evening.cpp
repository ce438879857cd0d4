/*
 * Builds both screens over shared state: the keeper, the deck, the phase and the game to put back.
 * The catalog's factories capture this Evening's address, so it must outlive them. The menu screen
 * is handed to_put_back_, and the next game screen built takes what it holds.
 */
#include "app/Evening.h"

#include <memory>
#include <utility>

#include "app/GameNames.h"
#include "app/GameScreen.h"
#include "app/MenuScreen.h"
#include "game/FilmTitles.h"

namespace app {

Evening::Evening(platform::SessionStore& session, platform::Preferences& preferences,
                 platform::Random& random, const platform::Text& text, platform::Share& share,
                 engine::Diagnostics& diagnostics)
    : preferences_(preferences),
      share_(share),
      keeper_(session, text, diagnostics),
      deck_(random, preferences, game::kFilmCount) {}

std::string_view Evening::PauseTurnControl::Operation() const { return names::kPause; }

namespace {

// Only the random source differs; the list is positional, so its order must match the fields of
// Services.
platform::Services WithRandom(const platform::Services& services, platform::Random& random) {
  return {services.preferences, services.scheduler, random, services.screens,
          services.device, services.text, services.ads, services.audio_source};
}

}  // namespace

engine::ScreenCatalog Evening::Screens() {
  engine::ScreenCatalog screens;
  screens.emplace(names::kMenuScreen, [this](const platform::Services& services,
                                             engine::Layout& layout,
                                             const engine::FieldFaultHandler& on_fault) {
    return std::make_unique<MenuScreen>(services, layout, on_fault, keeper_, to_put_back_);
  });
  screens.emplace(names::kGameScreen, [this](const platform::Services& services,
                                             engine::Layout& layout,
                                             const engine::FieldFaultHandler& on_fault) {
    // Read anew for each game screen, so a changed choice takes effect at the next one built.
    const bool repeats = preferences_.GetInt(names::kFilmsMayRepeatKey) != 0;
    const GameScreen::Evening lent{keeper_, phase_, share_, repeats ? nullptr : &deck_};
    // The exchange empties the member; a plain move would leave the optional engaged, and a later
    // game screen would put a game back again.
    return std::make_unique<GameScreen>(repeats ? services : WithRandom(services, deck_), layout,
                                        on_fault, lent, std::exchange(to_put_back_, std::nullopt));
  });
  return screens;
}

}  // namespace app
