/*
 * Turns a kept game into a text record, one entry a line, and such a record back into a game.
 * Written checks nothing; Read refuses the whole record at the first thing that does not fit, so
 * its caller gets a complete game or none. Read takes the head by position, checks the settings,
 * measures each film against those settings, and last recounts the score from the films.
 */
#include "app/KeptGame.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "app/Ending.h"
#include "game/FilmTitles.h"
#include "menu/MenuChoices.h"

namespace app {
namespace {

// Raised whenever the record changes shape: an older record is dropped, never misread.
constexpr std::string_view kFirstLine = "kept game 3";
// The first line, then the settings and the score, one a line; a line a film after.
constexpr std::size_t kHeadLines = 9;
constexpr char kEscape = '\\';

// A name on one line: the escape and the line break escaped.
std::string Escaped(std::string_view text) {
  // Read finds each field by its line's position, so a raw line break in a team name would shift
  // the lines after it.
  std::string escaped;
  for (const char c : text) {
    if (c == kEscape || c == '\n') escaped += kEscape;
    escaped += c == '\n' ? 'n' : c;
  }
  return escaped;
}

// Undoes Escaped and accepts only the two pairs it makes: a backslash before any other character,
// or at the very end, gives nullopt.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kEscape) {
      plain += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    if (text[i] == 'n') {
      plain += '\n';
    } else if (text[i] == kEscape) {
      plain += kEscape;
    } else {
      return std::nullopt;
    }
  }
  return plain;
}

// Plain decimal digits, as Written writes them: no sign, no leading zero, no space.
std::optional<std::int32_t> Whole(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::int32_t value = 0;
  // Parsing stops at the first character it cannot use, so "12x" gives 12 with end short of the
  // text's end; 2147483648 does not fit and gives an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// The parts are views into text, which must outlive them. A separator at the very end still yields
// an empty last part: "a\nb\n" gives "a", "b" and "".
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(at, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The value of a line "<key> <value>"; nullopt for a line with another key.
std::optional<std::string_view> Value(std::string_view line, std::string_view key) {
  // The space must follow the key directly, so the key "passes" does not take a line "passesLeft
  // 2"; the length test before it keeps the index in range.
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') {
    return std::nullopt;
  }
  return line.substr(key.size() + 1);
}

std::string Line(std::string_view key, std::string_view value) {
  return std::string(key) + " " + std::string(value) + "\n";
}

std::string FilmLine(const PlayedFilm& played) {
  return Line("film", std::to_string(played.film) + " " + (played.guessed ? "1" : "0") + " " +
                          std::to_string(played.seconds) + " " + std::to_string(played.passes));
}

// "film <film> <guessed> <seconds> <passes>", within what its turn could show.
std::optional<PlayedFilm> ReadFilm(std::string_view line, const GameSettings& settings) {
  const auto value = Value(line, "film");
  if (!value) return std::nullopt;
  const auto parts = Split(*value, ' ');
  if (parts.size() != 4) return std::nullopt;
  const auto film = Whole(parts[0]);
  const auto guessed = Whole(parts[1]);
  const auto seconds = Whole(parts[2]);
  const auto passes = Whole(parts[3]);
  // The empty results are ruled out first, since the later tests dereference them. The film must
  // be a valid index, as the summary looks up its title without a check.
  if (!film || !guessed || !seconds || !passes || *film >= game::kFilmCount || *guessed > 1 ||
      *seconds > settings.turn_seconds || *passes > settings.passes) {
    return std::nullopt;
  }
  return PlayedFilm{*film, *guessed == 1, *seconds, *passes};
}

bool IsName(const std::string& name, const platform::Text& text) {
  return !name.empty() && text.FirstCharacters(name, kLongestName) == name;
}

// Works back from a turn length to its option in steps of 30 seconds, then compares that option's
// own length. The division drops the remainder, so a length 10 seconds above option 0 also comes
// out as option 0, and the comparison refuses it.
bool Offered(const GameSettings& settings, const platform::Text& text) {
  const std::int32_t option = (settings.turn_seconds - menu_choices::TurnSeconds(0)) / 30;
  return menu_choices::IsOption(option) && menu_choices::TurnSeconds(option) == settings.turn_seconds &&
         menu_choices::IsOption(settings.passes) && IsName(settings.team_a, text) &&
         IsName(settings.team_b, text) &&
         std::find(kEndingTargets.begin(), kEndingTargets.end(), settings.target) != kEndingTargets.end();
}

// The score is what the films guessed give, team A's on the even turns, short of the
// ending, with a turn still to come.
bool Consistent(const KeptGame& game) {
  Score counted;
  for (const PlayedFilm& played : game.films) {
    // Three turns that end guessed, timed out, guessed give team A 2 points, team B none and a
    // counter of 3.
    if (played.guessed) ++(counted.turn_counter % 2 == 0 ? counted.points_a : counted.points_b);
    ++counted.turn_counter;
  }
  const std::int32_t target = game.settings.target;
  // With a target of 5, a score of 4 to 4 can go on and 5 to 3 cannot; a target of 0 sets no
  // limit.
  return counted == game.score && counted.turn_counter < std::numeric_limits<std::int32_t>::max() &&
         (target == 0 || std::max(counted.points_a, counted.points_b) < target);
}

}  // namespace

std::string Written(const KeptGame& game) {
  const GameSettings& settings = game.settings;
  // Read takes these lines by index, 1 to 8 after the first, so their order and keys must change
  // in both places together.
  std::string written = std::string(kFirstLine) + "\n" +
                        Line("turnSeconds", std::to_string(settings.turn_seconds)) +
                        Line("passes", std::to_string(settings.passes)) +
                        Line("teamA", Escaped(settings.team_a)) + Line("teamB", Escaped(settings.team_b)) +
                        Line("target", std::to_string(settings.target)) +
                        Line("pointsA", std::to_string(game.score.points_a)) +
                        Line("pointsB", std::to_string(game.score.points_b)) +
                        Line("turns", std::to_string(game.score.turn_counter));
  for (const PlayedFilm& played : game.films) written += FilmLine(played);
  return written;
}

std::optional<KeptGame> Read(std::string_view record, const platform::Text& text) {
  const std::vector<std::string_view> lines = Split(record, '\n');
  // The head, the films, and the empty rest after the last line break.
  if (lines.size() <= kHeadLines || lines[0] != kFirstLine || !lines.back().empty()) return std::nullopt;
  const auto number = [&](std::size_t at, std::string_view key) -> std::optional<std::int32_t> {
    const auto value = Value(lines[at], key);
    return value ? Whole(*value) : std::nullopt;
  };
  const auto name = [&](std::size_t at, std::string_view key) -> std::optional<std::string> {
    const auto value = Value(lines[at], key);
    return value ? Unescaped(*value) : std::nullopt;
  };
  const auto seconds = number(1, "turnSeconds");
  const auto passes = number(2, "passes");
  const auto team_a = name(3, "teamA");
  const auto team_b = name(4, "teamB");
  const auto target = number(5, "target");
  const auto points_a = number(6, "pointsA");
  const auto points_b = number(7, "pointsB");
  const auto turns = number(8, "turns");
  // Beyond the 9 head lines and the empty rest there must be a line for each turn: 3 turns need 13
  // parts.
  if (!seconds || !passes || !team_a || !team_b || !target || !points_a || !points_b || !turns ||
      lines.size() - kHeadLines - 1 != static_cast<std::size_t>(*turns)) {
    return std::nullopt;
  }
  KeptGame game{{*seconds, *passes, *team_a, *team_b, *target}, {*points_a, *points_b, *turns}, {}};
  // Comes before the films, because ReadFilm uses the turn length and passes checked here as its
  // limits.
  if (!Offered(game.settings, text)) return std::nullopt;
  for (std::size_t at = kHeadLines; at + 1 < lines.size(); ++at) {
    const auto played = ReadFilm(lines[at], game.settings);
    if (!played) return std::nullopt;
    game.films.push_back(*played);
  }
  if (!Consistent(game)) return std::nullopt;
  return game;
}

}  // namespace app
