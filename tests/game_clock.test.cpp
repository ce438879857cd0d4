// The turn clock, driven second by second by the fake clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/GameScreenTest.h"

namespace {

class FullTurn : public harness::GameScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { app_.OpenGame({GetParam(), 1, "kurt", "aslan"}); }

  long Warnings() {
    const auto& log = app_.Screen().Source().Log();
    return std::count(log.begin(), log.end(), "play timeout");
  }
};

// The warning sounds once, on the tick showing 5; the tick T-1 s in reaches 0.
TEST_P(FullTurn, WarnsAtFiveAndEndsOnTheTickThatReachesZero) {
  const int turn = GetParam();
  app_.Press("GameStart");
  for (int elapsed = 0; elapsed < turn; ++elapsed) {
    SCOPED_TRACE(elapsed);
    const long warnings = Warnings();
    app_.AdvanceClock(elapsed == 0 ? 0.0 : 1.0);
    const bool time_up = Shown("dialog_panel") == true;
    ASSERT_EQ(time_up, elapsed == turn - 1);
    if (!time_up) {
      EXPECT_EQ(Text("time_text"), std::to_string(turn - 1 - elapsed));
    }
    if (Warnings() > warnings) {
      EXPECT_EQ(Text("time_text"), "5");
    }
  }
  EXPECT_EQ(Warnings(), turn > 5 ? 1 : 0);
  EXPECT_EQ(Text("time_text"), std::to_string(turn));
  EXPECT_EQ(Label("time_text").Texts().size(), static_cast<std::size_t>(turn + 1));

  app_.AdvanceClock(2.0 * turn);
  EXPECT_EQ(Label("time_text").Texts().size(), static_cast<std::size_t>(turn + 1));
}

INSTANTIATE_TEST_SUITE_P(TurnSeconds, FullTurn, ::testing::Values(180, 270, 360, 6, 5, 1));

TEST(NextTurnClock, StartsAgainFromTheFullTurn) {
  harness::TestApp app;
  app.OpenGame({6, 1, "a", "b"});
  for (const char* team : {"B", "A", "B"}) {
    app.Press("GameStart");
    app.AdvanceClock(5.0);
    EXPECT_EQ(app.Screen().Label("team_name").Text(), team) << "time-up after 5 seconds";
    app.Press("devam_et");
  }
}

using DoubleStart = harness::GameScreenTest;

// Two starts without a cancel run two schedules; one cancel stops them both. The layout
// hides basla once pressed, so only a layout that did not would let this happen.
TEST_F(DoubleStart, RunsTheClockTwiceAsFastUntilTheTurnEnds) {
  app_.Press("GameStart");
  app_.PressIgnoringLayout("GameStart");
  app_.AdvanceClock(0.0);
  EXPECT_EQ(Text("time_text"), "178");
  app_.AdvanceClock(1.0);
  EXPECT_EQ(Text("time_text"), "176");
  app_.Press("dogru");
  app_.AdvanceClock(10.0);
  EXPECT_EQ(Text("time_text"), "180");
  EXPECT_EQ(app_.NextWake(), std::nullopt);
}

using PauseAndResume = harness::GameScreenTest;

TEST_F(PauseAndResume, EachResumeTakesASecondAtOnce) {
  StartTurn(3.0);
  ASSERT_EQ(Text("time_text"), "176");
  for (int resume = 1; resume <= 3; ++resume) {
    SCOPED_TRACE(resume);
    app_.Press("stop");
    EXPECT_EQ(Shown("pause"), true);
    EXPECT_EQ(Shown("start_time"), false);
    EXPECT_EQ(Shown("basla"), false);
    app_.AdvanceClock(10.0);
    EXPECT_EQ(Text("time_text"), std::to_string(177 - resume)) << "paused clocks stand still";
    EXPECT_EQ(app_.Game().timer, 177 - resume);

    app_.Press("againPlay");
    EXPECT_EQ(Shown("pause"), false);
    EXPECT_EQ(Shown("start_time"), true);
    EXPECT_EQ(Shown("basla"), false);
    app_.AdvanceClock(0.0);
    EXPECT_EQ(Text("time_text"), std::to_string(176 - resume));
  }
  app_.AdvanceClock(1.0);
  EXPECT_EQ(Text("time_text"), "172") << "one tick a second after resuming";
}

}  // namespace
