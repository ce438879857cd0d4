// The kept game's record: read back exactly as written, and nothing else read at all,
// field by field, against what a game can produce.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/KeptGame.h"
#include "fakes/TurkishText.h"

namespace {

const fakes::TurkishText kText;

// Team A guessed twice and timed out once, team B guessed once: A 2, B 1, six turns
// after the sixth film.
const std::vector<app::PlayedFilm> kSixFilms = {
    {17, true, 40, 1}, {3, false, 240, 2}, {200, true, 5, 0},
    {348, true, 239, 2}, {0, true, 61, 0}, {11, false, 240, 0}};
// The films alternate between the teams, A first. A's films 17, 200 and 0 are all guessed, for 3
// points; of B's 3, 348 and 11 just 348 is, for 1 point. Both scores stay below the target of 5,
// so the game is still open and the record valid.
const app::KeptGame kKept{{240, 2, "kurt", "aslan", 5}, {3, 1, 6}, kSixFilms};

// Changes the first occurrence. If `from` is not there, the check fails and replace then throws
// out_of_range, so no case can go on with an unchanged record.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// Each of `films` guessed, turn after turn.
app::KeptGame Guessed(int films, std::int32_t target) {
  // Team A starts and so gets the odd film: 3 films give 2 and 1 points, 2000 give 1000 each.
  app::KeptGame game{{180, 1, "A", "B", target}, {(films + 1) / 2, films / 2, films}, {}};
  // The same film every time, so a record may repeat a film and still be read.
  game.films.assign(static_cast<std::size_t>(films), app::PlayedFilm{1, true, 10, 0});
  return game;
}

TEST(KeptRecord, ComesBackExactlyAsItWasWritten) {
  // The longest name allowed; the test below has 41 characters refused.
  const std::string forty(40, 'x');
  // "👨‍👩‍👧" is one character of five code points; "é" an e and its accent.
  const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
  // 40 characters, but 200 code points and 720 bytes: a limit counted in either of those would
  // wrongly refuse this name.
  std::string forty_families;
  for (int i = 0; i < 40; ++i) forty_families += family;
  // Besides the plain game these take the edges: no target and no films yet, the longest turn with
  // all 6 passes used, names with spaces, backslashes and a line break that would split a line if
  // not escaped, and 2000 films with target 0, where no score ends the game.
  const app::KeptGame games[] = {
      kKept,
      {{180, 0, "A", "B", 0}, {0, 0, 0}, {}},
      {{360, 6, forty, forty_families, 15}, {1, 0, 1}, {{5, true, 360, 6}}},
      {{210, 1, "   ", "e\xCC\x81 \\n \\ \n line", 3}, {2, 2, 4}, {{1, true, 1, 0}, {2, true, 0, 1}, {3, true, 9, 0}, {4, true, 9, 0}}},
      Guessed(2000, 0),
  };
  for (const app::KeptGame& game : games) {
    // Cut to 200 characters, since the longest game writes 2000 film lines.
    SCOPED_TRACE(app::Written(game).substr(0, 200));
    EXPECT_EQ(app::Read(app::Written(game), kText), game);
  }
}

TEST(KeptRecord, AnythingAGameCouldNotHaveWrittenIsNotRead) {
  // Most cases spoil one thing in this record, which the test above reads back whole, so a refusal
  // comes from that one change.
  const std::string written = app::Written(kKept);
  const std::string max = std::to_string(std::numeric_limits<std::int32_t>::max());
  struct Case {
    const char* what;
    std::string record;
  };
  // The values sit just past a limit where there is one. 150 and 390 are in steps of 30 but
  // outside 180 to 360, while 200 is inside and off the steps. 4294967296 is 2 to the 32nd and
  // would wrap to 0 in 32 bits. Target 3 is refused because A already has 3 points, and 241
  // seconds because the turn has 240.
  const Case cases[] = {
      {"nothing", ""},
      {"another version", Replaced(written, "kept game 3", "kept game 2")},
      {"an older record", R"({"version":1,"turnSeconds":240,"passes":2,"teamA":"kurt","teamB":"aslan","pointsA":1,"pointsB":0,"turns":1})"},
      {"a line missing", Replaced(written, "passes 2\n", "")},
      {"a line more", written + "extra 1\n"},
      {"no last line break", written.substr(0, written.size() - 1)},
      {"fields in another order", Replaced(written, "teamA kurt\nteamB aslan", "teamB aslan\nteamA kurt")},
      {"a turn length the menu does not offer", Replaced(written, "turnSeconds 240", "turnSeconds 200")},
      {"a turn too long", Replaced(written, "turnSeconds 240", "turnSeconds 390")},
      {"a turn too short", Replaced(written, "turnSeconds 240", "turnSeconds 150")},
      {"too many passes", Replaced(written, "passes 2", "passes 7")},
      {"a negative count", Replaced(written, "passes 2", "passes -1")},
      {"a count with a sign", Replaced(written, "passes 2", "passes +2")},
      {"a count with a leading zero", Replaced(written, "pointsA 3", "pointsA 03")},
      {"a count with a space", Replaced(written, "pointsA 3", "pointsA 3 ")},
      {"a count that is no number", Replaced(written, "pointsA 3", "pointsA three")},
      {"a count beyond 32 bits", Replaced(written, "turns 6", "turns 4294967296")},
      {"an ending the menu does not offer", Replaced(written, "target 5", "target 4")},
      {"an ending already reached", Replaced(written, "target 5", "target 3")},
      {"an empty name", Replaced(written, "teamA kurt", "teamA ")},
      {"a name of 41 characters", Replaced(written, "teamB aslan", "teamB " + std::string(41, 'x'))},
      {"a broken escape", Replaced(written, "teamA kurt", "teamA ku\\rt")},
      {"an escape at the end", Replaced(written, "teamA kurt", "teamA kurt\\")},
      {"more points than the films guessed", Replaced(written, "pointsA 3", "pointsA 4")},
      {"fewer points than the films guessed", Replaced(written, "pointsB 1", "pointsB 0")},
      {"a score no game reaches", Replaced(written, "pointsA 3", "pointsA " + max)},
      {"more turns than films", Replaced(written, "turns 6", "turns 7")},
      {"a turn counter at its last value", Replaced(written, "turns 6", "turns " + max)},
      {"a film beyond the catalogue", Replaced(written, "film 348 ", "film 349 ")},
      {"a film guessed and not", Replaced(written, "film 17 1 ", "film 17 2 ")},
      {"a film longer than its turn", Replaced(written, "film 17 1 40 ", "film 17 1 241 ")},
      {"more passes than a turn has", Replaced(written, "film 3 0 240 2", "film 3 0 240 3")},
      {"a film line cut short", Replaced(written, "film 3 0 240 2", "film 3 0 240")},
      {"a film line of another kind", Replaced(written, "film 3 0 240 2", "filme 3 0 240 2")},
  };
  for (const Case& crafted : cases) {
    // EXPECT rather than ASSERT, so one record wrongly read does not hide the cases after it.
    EXPECT_EQ(app::Read(crafted.record, kText), std::nullopt) << crafted.what;
  }
}

}  // namespace
