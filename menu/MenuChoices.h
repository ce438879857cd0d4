#pragma once

#include <cstdint>
#include <string_view>

// The menu's two drop-down lists and the values every load of the menu starts from.
namespace menu_choices {

// Both lists offer options 0 to 6.
inline constexpr std::int32_t kLastOption = 6;

constexpr bool IsOption(std::int32_t index) { return index >= 0 && index <= kLastOption; }

// Turn-length option i: three minutes and half a minute more per option.
constexpr std::int32_t TurnSeconds(std::int32_t option) { return 180 + 30 * option; }

inline constexpr std::int32_t kDefaultPasses = 1;
inline constexpr std::string_view kDefaultTeamA = "A";
inline constexpr std::string_view kDefaultTeamB = "B";

}  // namespace menu_choices
