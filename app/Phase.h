#pragma once

namespace app {

// Where play stands on the game screen, as its operations leave it: the states of its
// controller, which keeps no variable for them. kNoGame while another screen is on show.
enum class Phase { kNoGame, kBetweenTurns, kTurnRunning, kPaused, kTimeUp };

}  // namespace app
