#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace app {

// The settings a game was started with, as the menu stored them.
struct GameSettings {
  std::int32_t turn_seconds = 180;
  std::int32_t passes = 1;
  std::string team_a = "A";  // as typed, not upper-cased
  std::string team_b = "B";
  std::int32_t target = 0;  // the points that win; 0: no ending

  friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

// One turn's film as it ended, for the evening's summary: turn i is team A's when i is
// even. `seconds`: from the film's coming on show to its end, on the game's clock.
struct PlayedFilm {
  std::int32_t film = 0;
  bool guessed = false;  // else the time ran out
  std::int32_t seconds = 0;
  std::int32_t passes = 0;  // spent in that turn

  friend bool operator==(const PlayedFilm&, const PlayedFilm&) = default;
};

// Where a game's play stands between turns.
struct Score {
  std::int32_t points_a = 0;
  std::int32_t points_b = 0;
  std::int32_t turn_counter = 0;  // the game's own: odd means team B is on turn

  friend bool operator==(const Score&, const Score&) = default;
};

// What is kept of a game so that it can come back after the page went away: its
// settings, its score and the film of each turn played, put back between turns.
struct KeptGame {
  GameSettings settings;
  Score score;
  std::vector<PlayedFilm> films;  // one a turn

  friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

// The longest team name, in characters as a player counts them.
inline constexpr std::size_t kLongestName = 40;

// The record's text, in this version's format.
std::string Written(const KeptGame& game);

// The game a record holds, if this version wrote it and a game could have reached it:
// a turn length, passes and an ending the menu offers, names of 1 to kLongestName
// characters, a film for each turn played that its turn could have shown, and the
// score those films give, short of the ending (so that no point to come overflows).
// nullopt for anything else: another version's record, a damaged one, a crafted one.
std::optional<KeptGame> Read(std::string_view record, const platform::Text& text);

}  // namespace app
