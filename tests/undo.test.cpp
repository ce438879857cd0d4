// "Geri al": for five seconds after a "Doğru" or a "Pas" (seconds in which no
// interstitial covers the screen), the game goes back exactly as it was before the
// tap, paused, and goes on with the pause's own "Devam"; one step only.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameNames.h"
#include "app/KeptGame.h"
#include "app/TurnSnapshot.h"
#include "fakes/TurkishText.h"
#include "harness/TestApp.h"

namespace {

using harness::TestApp;

class Undo : public ::testing::Test {
 protected:
  // Films may come back, so that the test's draws choose them.
  void SetUp() override {
    app_.Store().SetInt(app::names::kFilmsMayRepeatKey, 1);
    app_.OpenGame({240, 2, "kurt", "aslan"});
  }

  std::string Text(std::string_view label) { return app_.Screen().Label(label).Text(); }
  bool Visible(std::string_view field) { return app_.Screen().Showable(field).Visible(); }
  app::Score Kept() {
    return app::Read(app_.Session().Contents().at(std::string(app::names::kKeptGameKey)), text_)->score;
  }

  // A turn 10 seconds in, on film `film`, with a pass spent on film `after_pass`.
  void TurnWithAPass(int film, int after_pass) {
    app_.Random().Queue(film);
    app_.Press("GameStart");
    app_.AdvanceClock(10.0);
    app_.Random().Queue(after_pass);
    app_.Press("pas");
  }

  // Each undone step: the game as it was before it, paused; the resume costs a second.
  void ExpectPutBackPaused(const app::TurnSnapshot& before, const char* clock_after_resume) {
    EXPECT_EQ(app::SnapshotOf(app_.Game()), before);
    EXPECT_TRUE(Visible("pause"));
    EXPECT_FALSE(Visible("basla"));
    EXPECT_FALSE(Visible("geri_al"));
    EXPECT_EQ(Text("time_text"), std::to_string(before.seconds_left));
    EXPECT_EQ(Text("pas_isim"), "PAS HAKKI = " + std::to_string(before.passes_left));
    EXPECT_EQ(Text("film_isim"), app_.Game().filmname[before.film]);
    EXPECT_EQ(app_.Screen().Picture("randomImage").SpriteName(), "s" + std::to_string(before.film));
    EXPECT_EQ(Kept(), before.score);
    app_.Press("againPlay");
    app_.AdvanceClock(0.0);
    EXPECT_EQ(Text("time_text"), clock_after_resume);
    EXPECT_TRUE(Visible("start_time"));
  }

  const fakes::TurkishText text_;
  TestApp app_{nullptr, TestApp::Screens::kEvening};
};

TEST_F(Undo, OfAPointPutsTheTurnBackWithItsFilmClockPassesAndTeam) {
  struct Case {
    const char* team;
    bool after_a_point_of_a;
    const char* line;
    const char* scored_line;
  };
  const Case cases[] = {{"team A", false, "Apuan", "KURT = 1"}, {"team B", true, "Bpuan", "ASLAN = 1"}};
  for (const Case& turn : cases) {
    SCOPED_TRACE(turn.team);
    SetUp();
    if (turn.after_a_point_of_a) {
      app_.Press("GameStart");
      app_.Press("dogru");
      app_.AdvanceClock(6.0);
    }
    TurnWithAPass(17, 23);
    const app::TurnSnapshot before = app::SnapshotOf(app_.Game());
    app_.Random().Queue(40);
    app_.Press("dogru");
    ASSERT_EQ(Text(turn.line), turn.scored_line);
    ASSERT_TRUE(Visible("basla"));
    ASSERT_TRUE(Visible("geri_al")) << "offered on the hand-over";
    app_.AdvanceClock(4.5);
    app_.Press("geriAl");
    EXPECT_EQ(Text("team_name"), turn.after_a_point_of_a ? "ASLAN" : "KURT");
    ExpectPutBackPaused(before, "228");
    app_.Press("dogru");
    EXPECT_EQ(Text(turn.line), turn.scored_line) << "and the point can be given again";
  }
}

TEST_F(Undo, OfAPassPutsBackTheFilmAndThePass) {
  app_.Random().Queue(17);
  app_.Press("GameStart");
  app_.AdvanceClock(10.0);
  const app::TurnSnapshot before = app::SnapshotOf(app_.Game());
  app_.Random().Queue(23);
  app_.Press("pas");
  ASSERT_EQ(Text("film_isim"), app_.Game().filmname[23]);
  ASSERT_TRUE(Visible("geri_al")) << "offered in the turn";
  app_.AdvanceClock(2.0);  // the clock runs on meanwhile
  app_.Press("geriAl");
  EXPECT_EQ(before.seconds_left, 229);
  ExpectPutBackPaused(before, "228");
}

TEST_F(Undo, IsOfferedForFiveSecondsAndOneStepOnly) {
  TurnWithAPass(17, 23);
  app_.Press("dogru");
  app_.AdvanceClock(4.9);
  EXPECT_TRUE(Visible("geri_al"));
  app_.AdvanceClock(0.2);
  EXPECT_FALSE(Visible("geri_al")) << "gone after five seconds";
  app_.PressIgnoringLayout("geriAl");
  EXPECT_EQ(Text("Apuan"), "KURT = 1") << "and it undoes nothing then";

  app_.Press("GameStart");
  app_.Press("pas");
  app_.Press("geriAl");
  EXPECT_EQ(app_.Game().pasHakki, 2);
  EXPECT_FALSE(Visible("geri_al"));
  app_.PressIgnoringLayout("geriAl");
  EXPECT_EQ(Text("Apuan"), "KURT = 1") << "one step back, never two";
}

TEST_F(Undo, EndsWithTheNextStepOfPlayAndOutlastsWhatChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(TestApp&)> then;
    bool still_offered;
  };
  const Case cases[] = {
      {"the next turn", [](TestApp& app) { app.Press("GameStart"); }, false},
      {"the score panel", [](TestApp& app) { app.Press("skor"); }, true},
      {"the main menu", [](TestApp& app) { app.Press("mainMenu"); }, false},
  };
  for (const Case& next : cases) {
    SCOPED_TRACE(next.what);
    SetUp();
    app_.Press("GameStart");
    app_.Press("dogru");
    next.then(app_);
    if (app_.CurrentScreen() != "oyun") continue;
    EXPECT_EQ(Visible("geri_al"), next.still_offered);
  }

  const Case in_a_turn[] = {
      {"a pause", [](TestApp& app) { app.Press("stop"); }, false},
      {"the clock", [](TestApp& app) { app.AdvanceClock(3.0); }, true},
      {"a pass with none left", [](TestApp& app) { app.Press("pas"); }, true},
      {"the time running out", [](TestApp& app) { app.AdvanceClock(240.0); }, false},
  };
  for (const Case& next : in_a_turn) {
    SCOPED_TRACE(next.what);
    app_.OpenGame({240, 1, "kurt", "aslan"});
    app_.Press("GameStart");
    app_.AdvanceClock(1.0);
    app_.Press("pas");
    const app::TurnSnapshot before = app::SnapshotOf(app_.Game());
    next.then(app_);
    EXPECT_EQ(Visible("geri_al"), next.still_offered);
    if (next.still_offered) {
      app_.Press("geriAl");
      EXPECT_EQ(app_.Game().pasHakki, 1) << "the undo still goes back to before the pass";
      EXPECT_NE(app::SnapshotOf(app_.Game()), before);
    }
  }
}

// The interstitial that team B's point may bring up covers the hand-over: the five
// seconds count from its close.
TEST_F(Undo, WaitsWhileAnInterstitialCoversTheHandOver) {
  app_.Press("GameStart");
  app_.Press("dogru");  // team A's point requests ad 1
  app_.Ads().FinishLoading(1);
  app_.AdvanceClock(6.0);
  app_.Press("GameStart");
  app_.Press("dogru");
  ASSERT_EQ(app_.Ads().Shows(), 1);
  EXPECT_FALSE(Visible("geri_al")) << "out of sight under the ad";
  app_.AdvanceClock(30.0);
  app_.Ads().Close(1);
  app_.AdvanceClock(0.25);
  EXPECT_TRUE(Visible("geri_al"));
  app_.AdvanceClock(4.6);
  EXPECT_TRUE(Visible("geri_al"));
  app_.Press("geriAl");
  EXPECT_EQ(Text("Bpuan"), "ASLAN = 0");
  EXPECT_TRUE(Visible("pause"));
}

}  // namespace
