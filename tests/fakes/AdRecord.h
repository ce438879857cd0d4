#pragma once

#include <string>

namespace fakes {

// What became of one interstitial the game created; kept after the game drops it.
struct AdRecord {
  std::string ad_unit;
  int loads = 0;
  bool loaded = false;
  int shows = 0;
  bool closed = false;  // by the player, after its last show
  bool dropped = false;
};

}  // namespace fakes
