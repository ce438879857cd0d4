#pragma once

#include <string_view>

// The preference keys through which the menu hands its settings to the game screen.
namespace stored_settings {

inline constexpr std::string_view kTurnSeconds = "sure";
inline constexpr std::string_view kPasses = "pas";
inline constexpr std::string_view kTeamAName = "atakimi";
inline constexpr std::string_view kTeamBName = "btakimi";

}  // namespace stored_settings
