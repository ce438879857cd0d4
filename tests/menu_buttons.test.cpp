// Panels, sound and the play button of the menu screen.
#include <gtest/gtest.h>

#include "harness/MenuScreenTest.h"

namespace {

using harness::Strings;
using MenuButtons = harness::MenuScreenTest;

struct Step {
  const char* operation;
  const char* shown;
  const char* hidden;
};

// Each panel button swaps two panels and clicks.
TEST_F(MenuButtons, PanelButtonsSwapPanelsAndClick) {
  const Step steps[] = {{"ayar", "ayarlar", "butonlar"},
                        {"kaydet", "butonlar", "ayarlar"},
                        {"bilgi", "hakkinda", "butonlar"},
                        {"ana_menu", "butonlar", "hakkinda"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.operation);
    const std::size_t heard = Heard().size();
    app_.Press(step.operation);
    EXPECT_EQ(Shown(step.shown), true);
    EXPECT_EQ(Shown(step.hidden), false);
    EXPECT_EQ(Heard().size(), heard + 1);
    EXPECT_EQ(Heard().back(), "play ayar_ses");
  }
}

TEST_F(MenuButtons, SoundOffOnOffRestartsAndSilencesTheMusic) {
  struct Toggle {
    const char* operation;
    bool sesac_shown;
    Strings heard;
  };
  const Toggle toggles[] = {
      {"ses_kapat", true, {"play ayar_ses", "stop"}},
      {"ses_ac", false, {"play ayar_ses", "play ana_ses"}},
      {"ses_kapat", true, {"play ayar_ses", "stop"}},
  };
  for (const Toggle& toggle : toggles) {
    SCOPED_TRACE(toggle.operation);
    app_.Screen().Source().ClearLog();
    app_.Press(toggle.operation);
    EXPECT_EQ(Heard(), toggle.heard);
    EXPECT_EQ(PictureShown("sesac"), toggle.sesac_shown);
    EXPECT_EQ(PictureShown("seskapat"), !toggle.sesac_shown);
  }
}

TEST_F(MenuButtons, PlayStopsTheMusicAndLoadsTheGame) {
  harness::FakeLayout& menu_layout = app_.Screen();
  app_.Press("oyun");
  EXPECT_EQ(menu_layout.Source().Log(), (Strings{"play ana_ses", "stop", "play basla_ses"}));
  EXPECT_EQ(app_.CurrentScreen(), "oyun");
  EXPECT_EQ(app_.Screen().Label("team_name").Text(), "A");
}

// The menu's sound switch does not reach the game screen.
TEST_F(MenuButtons, GameClipsPlayEvenWithTheMenuSoundOff) {
  app_.Press("ses_kapat");
  app_.Press("oyun");
  app_.Press("GameStart");
  app_.Press("dogru");
  EXPECT_EQ(app_.Screen().Source().Log(), Strings{"play dogru_ses"});
}

// A saved choice lasts until the menu is loaded again.
TEST_F(MenuButtons, SavedSettingsReachTheGameUntilTheMenuReloads) {
  app_.Press("ayar");
  Choose(3, 3);
  SaveNames("kurt", "aslan");
  app_.Press("oyun");
  EXPECT_EQ(app_.Game().timer2, 270);
  EXPECT_EQ(app_.Game().pasHakki2, 3);
  EXPECT_EQ(app_.Screen().Label("team_name").Text(), "KURT");
  EXPECT_EQ(app_.Screen().Label("Bpuan").Text(), "ASLAN = 0");

  app_.Press("mainMenu");
  app_.Press("oyun");
  EXPECT_EQ(app_.Game().timer2, 180);
  EXPECT_EQ(app_.Game().pasHakki2, 1);
  EXPECT_EQ(app_.Screen().Label("team_name").Text(), "A");
  EXPECT_EQ(app_.Screen().Label("Bpuan").Text(), "B = 0");
}

}  // namespace
