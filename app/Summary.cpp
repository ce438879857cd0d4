/*
 * Builds the texts that sum up a game from its films and score. SummaryLines goes over the films
 * twice, once for a line each and once to find the two records; a turn's position in the list
 * decides its team. With no films the result is empty.
 */
#include "app/Summary.h"

#include <optional>

#include "game/FilmTitles.h"

namespace app {
namespace {

std::string Title(const PlayedFilm& played) {
  // The film number is used as an index unchecked, so it must be below kFilmCount; Read refuses
  // records that break this.
  return std::string(game::kFilmTitles[static_cast<std::size_t>(played.film)]);
}

std::string Passes(std::int32_t passes) { return passes == 0 ? "pas yok" : std::to_string(passes) + " pas"; }

}  // namespace

std::vector<std::string> SummaryLines(const std::vector<PlayedFilm>& films, const std::string& team_a,
                                      const std::string& team_b) {
  std::vector<std::string> lines;
  const auto team = [&](std::size_t turn) { return turn % 2 == 0 ? team_a : team_b; };
  for (std::size_t turn = 0; turn < films.size(); ++turn) {
    const PlayedFilm& played = films[turn];
    lines.push_back(std::to_string(turn + 1) + ". " + Title(played) + " — " + team(turn) + " · " +
                    (played.guessed ? "bildi" : "süre doldu") + " · " + std::to_string(played.seconds) +
                    " sn · " + Passes(played.passes));
  }
  // The first of equals: the earlier turn.
  std::optional<std::size_t> fastest;
  std::optional<std::size_t> longest;
  for (std::size_t turn = 0; turn < films.size(); ++turn) {
    const std::int32_t seconds = films[turn].seconds;
    // The strict comparison keeps the earlier turn: guesses in 40, 25 and 25 seconds pick the
    // second turn. A film that timed out can be the longest but not the fastest, so without a
    // guess the fastest line is left out.
    if (films[turn].guessed && (!fastest || seconds < films[*fastest].seconds)) fastest = turn;
    if (!longest || seconds > films[*longest].seconds) longest = turn;
  }
  const auto line = [&](const char* heading, std::size_t turn) {
    return heading + Title(films[turn]) + " — " + team(turn) + ", " + std::to_string(films[turn].seconds) + " sn";
  };
  if (fastest) lines.push_back(line("En hızlı bilinen: ", *fastest));
  if (longest) lines.push_back(line("En uzun süren: ", *longest));
  return lines;
}

std::string ScoreOfTeams(const Score& score, const std::string& team_a, const std::string& team_b) {
  return team_a + " " + std::to_string(score.points_a) + " - " + std::to_string(score.points_b) + " " + team_b;
}

}  // namespace app
