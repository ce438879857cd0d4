#pragma once

#include <cstdint>
#include <optional>

namespace app {

// Where a game's play stands between turns, beyond the settings it was started with:
// what a backend keeps so that the game can come back after the page went away.
struct KeptPlay {
  std::int32_t team_a_points = 0;
  std::int32_t team_b_points = 0;
  std::int32_t turn_counter = 0;  // the game's own: odd means team B is on turn

  friend bool operator==(const KeptPlay&, const KeptPlay&) = default;
};

// The backend's side of a game that survives the page: it hears where each game
// screen's play stands, and may hand a new game screen a kept play to come back to.
class GameKeeper {
 public:
  virtual ~GameKeeper() = default;
  // At each load of the game screen, before its start-up: the play it comes back to;
  // nullopt for a new game.
  virtual std::optional<KeptPlay> TakeKeptPlay() = 0;
  // After the start-up and after each operation of the game screen.
  virtual void Played(const KeptPlay& play) = 0;
};

}  // namespace app
