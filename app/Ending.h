#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The ending the players may choose: none (the game goes on as long as they like), or
// the first team to a target of points wins.
namespace app {

// "Oyun sonu"'s options in order: "Yok", then the targets.
inline constexpr std::array<std::int32_t, 5> kEndingTargets = {0, 3, 5, 10, 15};

// The target of an option; nullopt for an option the list does not offer.
inline std::optional<std::int32_t> EndingTarget(std::int32_t option) {
  if (option < 0 || option >= static_cast<std::int32_t>(kEndingTargets.size())) return std::nullopt;
  return kEndingTargets[static_cast<std::size_t>(option)];
}

// The option of a target, "Yok" for one the list does not offer.
inline std::int32_t EndingOption(std::int32_t target) {
  for (std::size_t option = 0; option < kEndingTargets.size(); ++option) {
    if (kEndingTargets[option] == target) return static_cast<std::int32_t>(option);
  }
  return 0;
}

}  // namespace app
