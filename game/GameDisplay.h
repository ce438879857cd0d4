#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Elements.h"

// What the game screen shows, in the forms its controller writes them: the app writes
// the same when it puts a turn back as it was (an undo), so they live in one place.
namespace game {

inline constexpr platform::Color kBetweenTurnsTint{212, 199, 199, 255};
inline constexpr platform::Color kRunningTurnTint{255, 255, 255, 255};

// "KURT = 3"
inline std::string ScoreLine(std::string_view team, std::int32_t points) {
  return std::string(team) + " = " + std::to_string(points);
}

// "PAS HAKKI = 1"
inline std::string PassesLabel(std::int32_t passes) { return "PAS HAKKI = " + std::to_string(passes); }

inline std::string ClockLabel(std::int32_t seconds) { return std::to_string(seconds); }

}  // namespace game
