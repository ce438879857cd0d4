// The evening's ending and its summary: each film played is counted (its team, guessed or
// timed out, how long it took, the passes spent), shown from the score panel and shared
// as a picture; with a target the players chose, the first team to reach it wins, and
// the winner screen offers a new game; the summary comes back with a kept game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameNames.h"
#include "harness/TestApp.h"

namespace {

using harness::TestApp;

class Ending : public ::testing::Test {
 protected:
  // Films that may come back, so that the test's draws choose them; the ending `target`.
  void Open(std::int32_t target) {
    app_.Store().SetInt(app::names::kFilmsMayRepeatKey, 1);
    app_.Store().SetInt(app::names::kEndingKey, target);
    app_.OpenGame({180, 2, "kurt", "aslan"});
  }
  std::string Text(std::string_view label) { return app_.Screen().Label(label).Text(); }
  bool Visible(std::string_view field) { return app_.Screen().Showable(field).Visible(); }

  // A turn on film `film`, a pass to `after_pass` `seconds` in, guessed `guess_after`
  // seconds after that; or, with no guess, timed out.
  void Turn(int film, int after_pass, double seconds, std::optional<double> guess_after) {
    app_.Random().Queue(film);
    app_.Press("GameStart");
    app_.AdvanceClock(seconds);
    app_.Random().Queue(after_pass);
    app_.Press("pas");
    if (guess_after) {
      app_.AdvanceClock(*guess_after);
      app_.Press("dogru");
    } else {
      app_.AdvanceClock(180.0);
      app_.Press("devam_et");
    }
    app_.AdvanceClock(6.0);
  }

  TestApp app_{nullptr, TestApp::Screens::kEvening};
};

TEST_F(Ending, TheSummaryCountsEachFilmAndShowsAndSharesIt) {
  Open(0);
  Turn(0, 17, 10.0, 5.0);    // KURT: Av Mevsimi guessed 5 s after it came, after one pass
  Turn(3, 200, 20.0, std::nullopt);  // ASLAN: Baba 2 on show when the time ran out
  Turn(5, 1, 2.0, 30.0);     // KURT: Ağır Roman, 30 s
  const std::vector<std::string> lines = {
      "1. Av Mevsimi — KURT · bildi · 5 sn · 1 pas",
      "2. Baba 2 — ASLAN · süre doldu · 159 sn · 1 pas",
      "3. Ağır Roman — KURT · bildi · 30 sn · 1 pas",
      "En hızlı bilinen: Av Mevsimi — KURT, 5 sn",
      "En uzun süren: Baba 2 — ASLAN, 159 sn",
  };
  std::string shown;
  for (const std::string& line : lines) shown += (shown.empty() ? "" : "\n") + line;
  app_.Press("skor");
  app_.Press("ozet");
  EXPECT_TRUE(Visible("ozet_panel"));
  EXPECT_FALSE(Visible("skor_panel")) << "the summary takes the screen";
  app_.Press("skor");
  EXPECT_TRUE(Visible("skor_panel")) << "and the score panel's own count goes on";
  app_.Press("skor");
  EXPECT_EQ(Text("ozet_metni"), shown);
  app_.Press("paylas");
  ASSERT_EQ(app_.Share().SharedSoFar().size(), 1u);
  EXPECT_EQ(app_.Share().SharedSoFar()[0].title, "Film Tahmin · KURT 2 - 0 ASLAN");
  EXPECT_EQ(app_.Share().SharedSoFar()[0].lines, lines);
  app_.Press("ozetKapat");
  EXPECT_FALSE(Visible("ozet_panel"));

  app_.OpenMenu();
  app_.Press("oyunaDon");
  app_.Press("skor");
  app_.Press("ozet");
  EXPECT_EQ(Text("ozet_metni"), shown) << "the summary comes back with the kept game";
}

TEST_F(Ending, TheFirstTeamToTheTargetWinsAndTheWinnerOffersANewGame) {
  Open(3);
  for (int round = 0; round < 2; ++round) {
    Turn(0, 1, 1.0, 1.0);
    Turn(0, 1, 1.0, 1.0);
  }
  EXPECT_FALSE(Visible("kazanan")) << "2 - 2: no winner yet";
  Turn(0, 1, 1.0, 1.0);
  EXPECT_TRUE(Visible("kazanan"));
  EXPECT_EQ(Text("kazanan_adi"), "KURT kazandı!");
  EXPECT_EQ(Text("kazanan_skor"), "KURT 3 - 2 ASLAN");
  EXPECT_NE(Text("kazanan_ozet").find("5. Ağır Roman — KURT · bildi"), std::string::npos);
  EXPECT_FALSE(app_.Session().Contents().contains(std::string(app::names::kKeptGameKey)))
      << "a game that is over is not offered back";

  app_.Press("yeniden");
  ASSERT_EQ(app_.CurrentScreen(), "oyun");
  EXPECT_EQ(Text("Apuan"), "KURT = 0") << "a new game on the same settings";
  EXPECT_FALSE(Visible("kazanan"));
}

TEST_F(Ending, TheWinningPointCanBeUndoneAndTheGameGoesOn) {
  Open(3);
  for (int turn = 0; turn < 4; ++turn) Turn(0, 1, 1.0, 1.0);
  app_.Random().Queue(0);
  app_.Press("GameStart");
  app_.Press("dogru");
  ASSERT_TRUE(Visible("kazanan"));
  EXPECT_TRUE(Visible("kazanan_geri_al")) << "the winner offers the undo of its point";
  app_.Press("geriAl");
  EXPECT_FALSE(Visible("kazanan"));
  EXPECT_TRUE(Visible("pause"));
  EXPECT_EQ(Text("Apuan"), "KURT = 2");
  EXPECT_TRUE(app_.Session().Contents().contains(std::string(app::names::kKeptGameKey)))
      << "kept again";
  app_.Press("againPlay");
  app_.AdvanceClock(180.0);
  EXPECT_FALSE(Visible("kazanan")) << "the time ran out: no point, no winner";
}

TEST_F(Ending, WithoutATargetNoTeamEverWins) {
  Open(0);
  for (int turn = 0; turn < 40; ++turn) Turn(0, 1, 1.0, 1.0);
  EXPECT_EQ(Text("Apuan"), "KURT = 20");
  EXPECT_FALSE(Visible("kazanan"));
}

// The evening's choices in the settings panel outlast the menu, unlike the four stored
// settings; a kept game keeps the ending it was started with.
TEST(EveningChoices, AreSavedWithKaydetAndShownAtEveryMenu) {
  TestApp app(nullptr, TestApp::Screens::kEvening);
  app.OpenMenu();
  EXPECT_EQ(app.Screen().Dropdown("tekrar_yok").SelectedIndex(), 0) << "no film twice, at first";
  EXPECT_EQ(app.Screen().Dropdown("oyun_sonu").SelectedIndex(), 0) << "no ending, at first";
  app.Press("ayar");
  app.Screen().Dropdown("tekrar_yok").Select(1);
  app.Screen().Dropdown("oyun_sonu").Select(2);
  app.Press("kaydet");
  EXPECT_EQ(app.Store().GetInt(app::names::kFilmsMayRepeatKey), 1);
  EXPECT_EQ(app.Store().GetInt(app::names::kEndingKey), 5);
  app.OpenMenu();
  EXPECT_EQ(app.Screen().Dropdown("tekrar_yok").SelectedIndex(), 1);
  EXPECT_EQ(app.Screen().Dropdown("oyun_sonu").SelectedIndex(), 2);

  app.Press("ayar");
  app.Screen().Dropdown("oyun_sonu").Select(9);  // an option the list does not offer
  app.Press("kaydet");
  EXPECT_EQ(app.Store().GetInt(app::names::kEndingKey), 5);

  app.Press("oyun");
  for (int point = 0; point < 4; ++point) {
    app.Press("GameStart");
    app.Press("dogru");
  }
  app.Press("mainMenu");
  app.Press("ayar");
  app.Screen().Dropdown("oyun_sonu").Select(0);
  app.Press("kaydet");
  app.Press("oyunaDon");
  for (int point = 0; point < 5; ++point) {  // 2 - 2, then turns to 5 - 4
    EXPECT_FALSE(app.Screen().Showable("kazanan").Visible());
    app.Press("GameStart");
    app.Press("dogru");
  }
  EXPECT_TRUE(app.Screen().Showable("kazanan").Visible())
      << "the kept game ends at its own 5 points, whatever the menu says now";
}

}  // namespace
