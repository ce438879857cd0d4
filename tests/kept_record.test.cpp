// The kept game's record: read back exactly as written, and nothing else read at all,
// field by field, against what a game can produce.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "app/KeptGame.h"
#include "fakes/TurkishText.h"

namespace {

const fakes::TurkishText kText;

const app::KeptGame kKept{{240, 2, "kurt", "aslan"}, {3, 2, 6}};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(KeptRecord, ComesBackExactlyAsItWasWritten) {
  const std::string forty(40, 'x');
  // "👨‍👩‍👧" is one character of five code points; "é" an e and its accent.
  const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
  std::string forty_families;
  for (int i = 0; i < 40; ++i) forty_families += family;
  const app::KeptGame games[] = {
      kKept,
      {{180, 0, "A", "B"}, {0, 0, 0}},
      {{360, 6, forty, forty_families}, {1, 0, 1}},
      {{210, 1, "   ", "e\xCC\x81 \\n \\ \n line"}, {2, 2, 4}},
      {{330, 3, "ışık", "İSTANBUL"}, {1073741823, 1073741823, 2147483646}},
  };
  for (const app::KeptGame& game : games) {
    SCOPED_TRACE(app::Written(game));
    EXPECT_EQ(app::Read(app::Written(game), kText), game);
  }
}

TEST(KeptRecord, AnythingAGameCouldNotHaveWrittenIsNotRead) {
  const std::string written = app::Written(kKept);
  const std::string max = std::to_string(std::numeric_limits<std::int32_t>::max());
  struct Case {
    const char* what;
    std::string record;
  };
  const Case cases[] = {
      {"nothing", ""},
      {"another version", Replaced(written, "kept game 2", "kept game 1")},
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
      {"an empty name", Replaced(written, "teamA kurt", "teamA ")},
      {"a name of 41 characters", Replaced(written, "teamB aslan", "teamB " + std::string(41, 'x'))},
      {"a broken escape", Replaced(written, "teamA kurt", "teamA ku\\rt")},
      {"an escape at the end", Replaced(written, "teamA kurt", "teamA kurt\\")},
      {"more points than team A had turns", Replaced(written, "pointsA 3", "pointsA 4")},
      {"more points than team B had turns", Replaced(written, "pointsB 2", "pointsB 4")},
      {"a score no game reaches", Replaced(written, "pointsA 3", "pointsA " + max)},
      {"a turn counter at its last value", Replaced(written, "turns 6", "turns " + max)},
  };
  for (const Case& crafted : cases) {
    EXPECT_EQ(app::Read(crafted.record, kText), std::nullopt) << crafted.what;
  }
}

}  // namespace
