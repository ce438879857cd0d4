// What the game screen shows and reads when it loads, and the start of a turn.
#include <gtest/gtest.h>

#include "harness/GameScreenTest.h"

namespace {

using harness::kBetweenTurns;
using harness::kRunningTurn;
using GameStartup = harness::GameScreenTest;

TEST_F(GameStartup, ShowsTheStoredTeamsAndPasses) {
  EXPECT_EQ(Text("team_name"), "KURT");
  EXPECT_EQ(Text("pas_isim"), "PAS HAKKI = 1");
  EXPECT_EQ(Text("Apuan"), "KURT = 0");
  EXPECT_EQ(Text("Bpuan"), "ASLAN = 0");
  EXPECT_EQ(Shown("basla"), true);
  EXPECT_EQ(Tint(), kBetweenTurns);
  EXPECT_EQ(app_.Device().KeepAwakeCalls(), 1);
}

TEST_F(GameStartup, ReadsEachStoredSettingOnceInOrder) {
  EXPECT_EQ(app_.Store().Log(),
            (std::vector<std::string>{"read sure", "read pas", "read atakimi", "read btakimi"}));
  EXPECT_EQ(app_.Game().timer2, 180);
  EXPECT_EQ(app_.Game().pasHakki2, 1);
}

// Start-up shows only basla; the clock keeps the layout's text until the first tick.
TEST_F(GameStartup, LeavesEverythingElseAsTheLayoutHasIt) {
  EXPECT_TRUE(Label("time_text").Texts().empty());
  for (const char* name : {"dialog_panel", "pause", "skor_panel", "start_time", "stopButton"}) {
    EXPECT_EQ(Shown(name), std::nullopt) << name;
  }
  EXPECT_EQ(Label("film_isim").Shown(), std::nullopt);
  EXPECT_EQ(Draws(), 0u);
  EXPECT_TRUE(app_.Screen().Source().Log().empty());
}

TEST_F(GameStartup, GameStartRunsTheClockAtOnce) {
  app_.Press("GameStart");
  EXPECT_EQ(Shown("start_time"), true);
  EXPECT_EQ(Shown("basla"), false);
  EXPECT_EQ(Shown("stopButton"), true);
  EXPECT_EQ(Label("film_isim").Shown(), true);
  EXPECT_EQ(Draws(), 1u);
  EXPECT_EQ(Tint(), kRunningTurn);
  EXPECT_TRUE(Label("time_text").Texts().empty()) << "the first tick waits for the next frame";

  app_.AdvanceClock(0.0);
  EXPECT_EQ(Label("time_text").Texts(), std::vector<std::string>{"179"});
  app_.AdvanceClock(1.0);
  EXPECT_EQ(Text("time_text"), "178");
}

// Culture-aware upper-casing comes from the platform's Text, not from ASCII rules.
struct TeamName {
  const char* stored;
  const char* shown;
  friend void PrintTo(const TeamName& name, std::ostream* os) { *os << name.stored; }
};

class TurkishTeamNames : public ::testing::TestWithParam<TeamName> {};

TEST_P(TurkishTeamNames, AreUpperCasedByTheDeviceLanguage) {
  harness::TestApp app;
  app.OpenGame({180, 1, GetParam().stored, "b"});
  EXPECT_EQ(app.Screen().Label("team_name").Text(), GetParam().shown);
  EXPECT_EQ(app.Screen().Label("Apuan").Text(), std::string(GetParam().shown) + " = 0");
  EXPECT_EQ(app.Game().atakimi, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Names, TurkishTeamNames,
                         ::testing::Values(TeamName{"istanbul", "İSTANBUL"},
                                           TeamName{"ışık", "IŞIK"},
                                           TeamName{"çiğ köfte", "ÇİĞ KÖFTE"},
                                           TeamName{"Öğretmenler", "ÖĞRETMENLER"}));

}  // namespace
