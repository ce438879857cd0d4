#include "app/Summary.h"

#include <algorithm>

#include "game/FilmTitles.h"

namespace app {
namespace {

std::string Title(const PlayedFilm& played) {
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
  const auto by_seconds = [](const PlayedFilm& x, const PlayedFilm& y) { return x.seconds < y.seconds; };
  std::vector<std::size_t> guessed;
  for (std::size_t turn = 0; turn < films.size(); ++turn) {
    if (films[turn].guessed) guessed.push_back(turn);
  }
  if (!guessed.empty()) {
    const std::size_t fastest = *std::min_element(
        guessed.begin(), guessed.end(),
        [&](std::size_t x, std::size_t y) { return by_seconds(films[x], films[y]); });
    lines.push_back("En hızlı bilinen: " + Title(films[fastest]) + " — " + team(fastest) + ", " +
                    std::to_string(films[fastest].seconds) + " sn");
  }
  if (!films.empty()) {
    const auto longest =
        static_cast<std::size_t>(std::max_element(films.begin(), films.end(), by_seconds) - films.begin());
    lines.push_back("En uzun süren: " + Title(films[longest]) + " — " + team(longest) + ", " +
                    std::to_string(films[longest].seconds) + " sn");
  }
  return lines;
}

std::string ScoreOfTeams(const Score& score, const std::string& team_a, const std::string& team_b) {
  return team_a + " " + std::to_string(score.points_a) + " - " + std::to_string(score.points_b) + " " + team_b;
}

}  // namespace app
