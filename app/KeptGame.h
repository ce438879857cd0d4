#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace app {

// The settings a game was started with, as the menu stored them.
struct GameSettings {
  std::int32_t turn_seconds = 180;
  std::int32_t passes = 1;
  std::string team_a = "A";  // as typed, not upper-cased
  std::string team_b = "B";

  friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

// Where a game's play stands between turns.
struct Score {
  std::int32_t points_a = 0;
  std::int32_t points_b = 0;
  std::int32_t turn_counter = 0;  // the game's own: odd means team B is on turn

  friend bool operator==(const Score&, const Score&) = default;
};

// What is kept of a game so that it can come back after the page went away: its
// settings and its score, put back between turns.
struct KeptGame {
  GameSettings settings;
  Score score;

  friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

// The longest team name, in characters as a player counts them.
inline constexpr std::size_t kLongestName = 40;

// The record's text, in this version's format.
std::string Written(const KeptGame& game);

// The game a record holds, if this version wrote it and a game could have reached it:
// a turn length and passes the menu offers, names of 1 to kLongestName characters,
// and scores that the turns played can give (so that no point to come overflows).
// nullopt for anything else: another version's record, a damaged one, a crafted one.
std::optional<KeptGame> Read(std::string_view record, const platform::Text& text);

}  // namespace app
