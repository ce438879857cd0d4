// Turns end by a correct answer or a time-up; passes draw films while they last.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/GameScreenTest.h"

namespace {

using harness::kBetweenTurns;
using GameTurns = harness::GameScreenTest;

TEST_F(GameTurns, CorrectAnswersScoreForTheTeamOnTurnAndResetTheTurn) {
  struct Turn {
    const char* scorer_label;
    const char* scorer_line;
    const char* other_label;
    const char* other_line;
    const char* next_team;
  };
  const Turn turns[] = {{"Apuan", "KURT = 1", "Bpuan", "ASLAN = 0", "ASLAN"},
                        {"Bpuan", "ASLAN = 1", "Apuan", "KURT = 1", "KURT"}};
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.scorer_label);
    StartTurn(10.0);
    app_.Press("pas");
    ASSERT_EQ(Text("time_text"), "169");
    ASSERT_EQ(Text("pas_isim"), "PAS HAKKI = 0");
    const std::size_t draws = Draws();

    app_.Press("dogru");
    EXPECT_EQ(Text(turn.scorer_label), turn.scorer_line);
    EXPECT_EQ(Text(turn.other_label), turn.other_line);
    EXPECT_EQ(Text("time_text"), "180");
    EXPECT_EQ(Text("pas_isim"), "PAS HAKKI = 1");
    EXPECT_EQ(Text("team_name"), turn.next_team);
    EXPECT_EQ(Shown("basla"), true);
    EXPECT_EQ(Shown("start_time"), false);
    EXPECT_EQ(Shown("stopButton"), false);
    EXPECT_EQ(Tint(), kBetweenTurns);
    EXPECT_EQ(Draws(), draws + 1) << "a correct answer draws the next film";
    EXPECT_EQ(app_.Screen().Source().Log().back(), "play dogru_ses");

    app_.AdvanceClock(5.0);
    EXPECT_EQ(Text("time_text"), "180") << "the clock stops on a correct answer";
  }
  EXPECT_EQ(app_.Game().GameSayac, 2);
}

// Passes per turn -> presses of `pas` that draw a film; later presses draw nothing.
class PassesRunOut : public harness::GameScreenTest,
                     public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { app_.OpenGame({180, GetParam(), "kurt", "aslan"}); }
};

TEST_P(PassesRunOut, OnlyWhilePassesAreLeft) {
  const int passes = GetParam();
  StartTurn();
  for (int press = 1; press <= passes + 2; ++press) {
    SCOPED_TRACE(press);
    const std::size_t draws = Draws();
    const std::size_t writes = Label("pas_isim").Texts().size();
    app_.Press("pas");
    EXPECT_EQ(Draws(), draws + (press <= passes ? 1 : 0));
    EXPECT_EQ(Text("pas_isim"), "PAS HAKKI = " + std::to_string(std::max(passes - press, 0)));
    EXPECT_EQ(Label("pas_isim").Texts().size(), writes + 1) << "every press rewrites the label";
  }
  EXPECT_EQ(Text("time_text"), "179") << "a pass leaves the clock alone";
  EXPECT_EQ(Text("team_name"), "KURT");
  EXPECT_EQ(Text("Apuan"), "KURT = 0");
}

INSTANTIATE_TEST_SUITE_P(PassesPerTurn, PassesRunOut, ::testing::Values(0, 1, 3, 6));

TEST_F(GameTurns, TimeUpPassesTheTurnWithoutAPoint) {
  StartTurn();
  app_.Press("pas");
  const std::size_t draws = Draws();
  app_.AdvanceClock(179.0);  // the tick 179 seconds after GameStart reaches 0
  EXPECT_EQ(Shown("dialog_panel"), true);
  EXPECT_EQ(Shown("start_time"), false);
  EXPECT_EQ(Shown("stopButton"), false);
  EXPECT_EQ(Text("team_name"), "ASLAN");
  EXPECT_EQ(Text("time_text"), "180");
  EXPECT_EQ(Text("pas_isim"), "PAS HAKKI = 1");
  EXPECT_EQ(Tint(), kBetweenTurns);
  EXPECT_EQ(Label("Apuan").Texts(), std::vector<std::string>{"KURT = 0"});
  EXPECT_EQ(Label("Bpuan").Texts(), std::vector<std::string>{"ASLAN = 0"});
  EXPECT_EQ(Draws(), draws) << "a time-up draws no film";
  EXPECT_EQ(app_.Game().teamApuan + app_.Game().teamBpuan, 0);

  app_.AdvanceClock(30.0);
  EXPECT_EQ(Text("time_text"), "180") << "the clock stops at time-up";

  app_.Press("devam_et");
  EXPECT_EQ(Shown("dialog_panel"), false);
  EXPECT_EQ(Shown("basla"), true);
}

TEST_F(GameTurns, TeamBScoresAfterTeamATimedOut) {
  StartTurn(179.0);
  app_.Press("devam_et");
  StartTurn();
  app_.Press("dogru");
  EXPECT_EQ(Text("Bpuan"), "ASLAN = 1");
  EXPECT_EQ(Text("Apuan"), "KURT = 0");
  EXPECT_EQ(Text("team_name"), "KURT");
}

}  // namespace
