#include "app/KeptGame.h"

#include <charconv>
#include <limits>
#include <vector>

#include "menu/MenuChoices.h"

namespace app {
namespace {

// Raised whenever the record changes shape: an older record is dropped, never misread.
constexpr std::string_view kFirstLine = "kept game 2";
constexpr char kEscape = '\\';

// A name on one line: the escape and the line break escaped.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == kEscape || c == '\n') escaped += kEscape;
    escaped += c == '\n' ? 'n' : c;
  }
  return escaped;
}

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
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The value of a line "<key> <value>"; nullopt for a line with another key.
std::optional<std::string_view> Value(std::string_view line, std::string_view key) {
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') {
    return std::nullopt;
  }
  return line.substr(key.size() + 1);
}

bool IsName(const std::string& name, const platform::Text& text) {
  return !name.empty() && text.FirstCharacters(name, kLongestName) == name;
}

// Each point comes with a change of turn, team A's on the even ones; a counter at its
// last value could not change turn again.
bool Reachable(const Score& score) {
  return score.turn_counter < std::numeric_limits<std::int32_t>::max() &&
         score.points_a <= score.turn_counter - score.turn_counter / 2 &&
         score.points_b <= score.turn_counter / 2;
}

bool Playable(const KeptGame& game, const platform::Text& text) {
  const GameSettings& settings = game.settings;
  const std::int32_t option = (settings.turn_seconds - menu_choices::TurnSeconds(0)) / 30;
  return menu_choices::IsOption(option) && menu_choices::TurnSeconds(option) == settings.turn_seconds &&
         menu_choices::IsOption(settings.passes) && IsName(settings.team_a, text) &&
         IsName(settings.team_b, text) && Reachable(game.score);
}

}  // namespace

std::string Written(const KeptGame& game) {
  const auto line = [](std::string_view key, std::string_view value) {
    return std::string(key) + " " + std::string(value) + "\n";
  };
  const GameSettings& settings = game.settings;
  return std::string(kFirstLine) + "\n" + line("turnSeconds", std::to_string(settings.turn_seconds)) +
         line("passes", std::to_string(settings.passes)) + line("teamA", Escaped(settings.team_a)) +
         line("teamB", Escaped(settings.team_b)) +
         line("pointsA", std::to_string(game.score.points_a)) +
         line("pointsB", std::to_string(game.score.points_b)) +
         line("turns", std::to_string(game.score.turn_counter));
}

std::optional<KeptGame> Read(std::string_view record, const platform::Text& text) {
  const std::vector<std::string_view> lines = Lines(record);
  // The first line, seven fields, and the empty rest after the last line break.
  if (lines.size() != 9 || lines[0] != kFirstLine || !lines[8].empty()) return std::nullopt;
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
  const auto points_a = number(5, "pointsA");
  const auto points_b = number(6, "pointsB");
  const auto turns = number(7, "turns");
  if (!seconds || !passes || !team_a || !team_b || !points_a || !points_b || !turns) {
    return std::nullopt;
  }
  KeptGame game{{*seconds, *passes, *team_a, *team_b}, {*points_a, *points_b, *turns}};
  if (!Playable(game, text)) return std::nullopt;
  return game;
}

}  // namespace app
