#pragma once

#include <string>
#include <vector>

#include "app/KeptGame.h"

namespace app {

// The evening's summary as it reads: a line for each film played (its title, the team,
// guessed or timed out, how long it took, the passes spent), then the fastest guess and
// the film that took longest. Team names as the game shows them.
std::vector<std::string> SummaryLines(const std::vector<PlayedFilm>& films, const std::string& team_a,
                                      const std::string& team_b);

// "KURT 2 - 1 ASLAN"
std::string ScoreOfTeams(const Score& score, const std::string& team_a, const std::string& team_b);

}  // namespace app
