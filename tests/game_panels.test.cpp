// The score panel toggle and leaving the game screen.
#include <gtest/gtest.h>

#include "harness/GameScreenTest.h"

namespace {

using GamePanels = harness::GameScreenTest;

TEST_F(GamePanels, ScoreButtonTogglesThePanelStartingShown) {
  for (const bool shown : {true, false, true, false}) {
    app_.Press("skor");
    EXPECT_EQ(Shown("skor_panel"), shown);
  }
}

TEST_F(GamePanels, MainMenuLoadsTheMenuOnAFreshLayout) {
  StartTurn(2.0);
  app_.Press("dogru");
  app_.Press("mainMenu");
  EXPECT_EQ(app_.CurrentScreen(), "menu");
  EXPECT_EQ(app_.OpenCount(), 2u);
  EXPECT_NO_THROW(app_.Menu());
}

// The dropped controller's clock goes with it: nothing on the old screen moves.
TEST_F(GamePanels, NoTickReachesTheGameAfterLeaving) {
  StartTurn(2.0);
  harness::FakeLayout& game_layout = app_.Screen();
  const std::size_t clock_writes = game_layout.Label("time_text").Texts().size();
  app_.Press("mainMenu");
  app_.AdvanceClock(400.0);
  EXPECT_EQ(game_layout.Label("time_text").Texts().size(), clock_writes);
  EXPECT_EQ(game_layout.Element("dialog_panel").Shown(), std::nullopt);
  EXPECT_EQ(game_layout.Source().Log(), std::vector<std::string>{}) << "no warning clip";
  EXPECT_EQ(app_.NextWake(), std::nullopt);
}

}  // namespace
