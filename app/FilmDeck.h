#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Preferences.h"
#include "platform/Random.h"

namespace app {

// The films as a shuffled deck, so that none comes back until every one has been shown:
// the game screen's random source while the players want no film twice. A draw of the
// deck's size takes the next card; any other goes to the source, which also shuffles.
// The deck and how far it has been dealt are kept in the store, so that it goes on
// across the menu, a reload and the next evening; a deck the store lost or holds
// damaged is shuffled anew.
class FilmDeck final : public platform::Random {
 public:
  using NextHandler = std::function<void(std::int32_t bound, std::int32_t next)>;

  FilmDeck(platform::Random& source, platform::Preferences& store, std::int32_t size);

  std::int32_t Below(std::int32_t bound) override;
  // The last card goes back on top, for the next draw: a film the players never saw
  // (the game draws one at a correct answer, which the next turn's draw replaces).
  void PutBackLast();
  // After each card dealt: the card the next draw will deal, so that a page can fetch
  // what it shows before it is asked for.
  void OnNextDrawn(NextHandler on_next_drawn) { on_next_drawn_ = std::move(on_next_drawn); }

 private:
  bool Load();
  void Shuffle();

  platform::Random& source_;
  platform::Preferences& store_;
  std::int32_t size_;
  std::vector<std::int32_t> cards_;  // empty until the first draw
  std::int32_t dealt_ = 0;
  NextHandler on_next_drawn_;
};

}  // namespace app
