#pragma once

#include <cstdint>

#include "app/KeptGame.h"
#include "game/Start_Game.h"

namespace app {

// The game screen's play at one moment of a turn: what a kept game records, and the
// turn's own clock, passes and film, so that an undo can put the turn back as it was.
struct TurnSnapshot {
  Score score;
  std::int32_t seconds_left = 0;
  std::int32_t passes_left = 0;
  std::int32_t film = 0;

  friend bool operator==(const TurnSnapshot&, const TurnSnapshot&) = default;
};

Score ScoreOf(const Start_Game& game);
TurnSnapshot SnapshotOf(const Start_Game& game);

// The turn of the snapshot on show again, paused through the game's own pause, so that
// the actor resumes it with the pause's "Devam" as after any pause (at the cost of its
// second). Its film and picture, clock, passes, scores and team on turn are the
// snapshot's.
void PutBackPaused(Start_Game& game, const TurnSnapshot& snapshot);

}  // namespace app
