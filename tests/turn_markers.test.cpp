// What the page shows of a turn, told by the app as the game stands (never read back out
// of the game's texts): "Pas" spent, the clock's last seconds, the point just scored,
// and the film whose time ran out.
#include <gtest/gtest.h>

#include <string>

#include "app/GameNames.h"
#include "harness/TestApp.h"

namespace {

using harness::TestApp;

class TurnMarkers : public ::testing::Test {
 protected:
  std::string Text(std::string_view label) { return app_.Screen().Label(label).Text(); }
  bool Visible(std::string_view field) { return app_.Screen().Showable(field).Visible(); }

  TestApp app_{nullptr, TestApp::Screens::kEvening};
};

TEST_F(TurnMarkers, PasIsSpentWhileNoPassIsLeft) {
  struct Case {
    int passes;
    bool spent_at_start;
    bool spent_after_one;
  };
  const Case cases[] = {{0, true, true}, {1, false, true}, {2, false, false}};
  for (const Case& game : cases) {
    SCOPED_TRACE(game.passes);
    app_.OpenGame({180, game.passes, "kurt", "aslan"});
    app_.Press("GameStart");
    EXPECT_EQ(Visible("pas_bitti"), game.spent_at_start);
    app_.Press("pas");
    EXPECT_EQ(Visible("pas_bitti"), game.spent_after_one);
    app_.Press("dogru");
    app_.Press("GameStart");
    EXPECT_EQ(Visible("pas_bitti"), game.spent_at_start) << "the next turn has them all again";
  }
}

TEST_F(TurnMarkers, TheLastSecondsAreMarkedFromFiveDownToOne) {
  app_.OpenGame({180, 1, "kurt", "aslan"});
  app_.Press("GameStart");
  app_.AdvanceClock(173.0);
  EXPECT_EQ(Text("time_text"), "6");
  EXPECT_FALSE(Visible("son_saniyeler"));
  for (const char* second : {"5", "4", "3", "2", "1"}) {
    app_.AdvanceClock(1.0);
    EXPECT_EQ(Text("time_text"), second);
    EXPECT_TRUE(Visible("son_saniyeler")) << second;
  }
  app_.Press("stop");
  EXPECT_TRUE(Visible("son_saniyeler")) << "a pause keeps the clock where it was";
  app_.Press("againPlay");
  app_.AdvanceClock(0.0);
  ASSERT_TRUE(Visible("dialog_panel"));
  EXPECT_FALSE(Visible("son_saniyeler")) << "the time-up shows a full clock";
}

TEST_F(TurnMarkers, TheHandOverShowsBothScoresThePointJustScoredAndTheTeamOnTurn) {
  const auto expect = [&](const char* a, const char* b, bool plus_a, bool plus_b, bool b_on_turn,
                          const char* when) {
    EXPECT_EQ(Text("devir_a_puani"), a) << when;
    EXPECT_EQ(Text("devir_b_puani"), b) << when;
    EXPECT_EQ(Visible("devir_a_arti"), plus_a) << when;
    EXPECT_EQ(Visible("devir_b_arti"), plus_b) << when;
    EXPECT_EQ(Visible("sira_b"), b_on_turn) << when;
  };
  app_.OpenGame({180, 1, "kurt", "aslan"});
  EXPECT_EQ(Text("devir_a_adi"), "KURT");
  EXPECT_EQ(Text("devir_b_adi"), "ASLAN");
  expect("0", "0", false, false, false, "a new game");
  app_.Press("GameStart");
  app_.Press("dogru");
  expect("1", "0", true, false, true, "team A's point");
  app_.Press("skor");
  expect("1", "0", true, false, true, "the score panel changes nothing");
  app_.Press("GameStart");
  expect("1", "0", false, false, true, "the next turn");
  app_.Press("dogru");
  expect("1", "1", false, true, false, "team B's point");
  app_.Press("GameStart");
  app_.AdvanceClock(180.0);
  expect("1", "1", false, false, true, "a time-up gives no point");
  app_.Press("devam_et");
  app_.Press("GameStart");
  app_.Press("dogru");
  app_.Press("geriAl");
  expect("1", "1", false, false, true, "the point undone");
}

// The strip of the film on show, as a turn starts, at a pass and at an undo.
TEST_F(TurnMarkers, TheActorsStripFollowsTheFilmOnShow) {
  app_.Store().SetInt(app::names::kFilmsMayRepeatKey, 1);  // the test's draws choose the films
  app_.OpenGame({180, 1, "kurt", "aslan"});
  app_.Random().Queue(17);
  app_.Press("GameStart");
  EXPECT_EQ(Text("film_isim"), "Av Mevsimi");
  EXPECT_EQ(Text("film_ipucu"), "2 kelime\xC2\xA0· 1\xC2\xA0· 3");
  app_.Random().Queue(37);
  app_.Press("pas");
  EXPECT_EQ(Text("film_ipucu"), "7 kelime\xC2\xA0· 2\xC2\xA0· 1\xC2\xA0· 1\xC2\xA0· 5\xC2\xA0· 3\xC2\xA0· 3\xC2\xA0· 4")
      << "Celal Tan ve Ailesinin Aşırı Acıklı Hikayesi";
  app_.Press("geriAl");
  EXPECT_EQ(Text("film_ipucu"), "2 kelime\xC2\xA0· 1\xC2\xA0· 3") << "back with its film";
}

TEST_F(TurnMarkers, TheTimeUpNamesTheFilmWhoseTimeRanOut) {
  app_.Store().SetInt(app::names::kFilmsMayRepeatKey, 1);  // the test's draw chooses the film
  app_.OpenGame({180, 1, "kurt", "aslan"});
  app_.Random().Queue(17);
  app_.Press("GameStart");
  app_.AdvanceClock(180.0);
  ASSERT_TRUE(Visible("dialog_panel"));
  EXPECT_EQ(Text("sure_film"), "Av Mevsimi");
}

}  // namespace
