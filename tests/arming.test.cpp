// A control takes taps once it has been on show for 0.7 s: whatever a tap or a tick
// put on show (a screen, a panel, a dialog) ignores a tap before then, so that the
// second tap of a quick double tap never lands on it; a control that stayed on show
// takes every tap, and the page's first screen takes the first tap at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "harness/TestApp.h"

namespace {

using harness::TestApp;

struct Case {
  const char* what;
  std::function<void(TestApp&)> reveal;  // brings the control on show
  const char* tapped;
  std::function<bool(TestApp&)> took;    // whether the tap ran
};

bool OnScreen(TestApp& app, const char* screen) { return app.CurrentScreen() == screen; }
bool Visible(TestApp& app, const char* field) { return app.Screen().Showable(field).Visible(); }

const Case kCases[] = {
    {"a screen a tap opened", [](TestApp& app) { app.Press("oyun"); }, "GameStart",
     [](TestApp& app) { return Visible(app, "start_time"); }},
    {"a panel a tap revealed",
     [](TestApp& app) {
       app.Press("oyun");
       app.AdvanceClock(1.0);
       app.Press("GameStart");
     },
     "dogru", [](TestApp& app) { return app.Game().teamApuan == 1; }},
    {"a dialog a tick revealed",
     [](TestApp& app) {
       app.Press("oyun");
       app.AdvanceClock(1.0);
       app.Press("GameStart");
       app.AdvanceClock(180.0);
     },
     "devam_et", [](TestApp& app) { return !Visible(app, "dialog_panel"); }},
    {"the pause a tap brought",
     [](TestApp& app) {
       app.Press("oyun");
       app.AdvanceClock(1.0);
       app.Press("GameStart");
       app.AdvanceClock(1.0);
       app.Press("stop");
     },
     "againPlay", [](TestApp& app) { return !Visible(app, "pause"); }},
    {"the menu after the main menu",
     [](TestApp& app) {
       app.Press("oyun");
       app.AdvanceClock(1.0);
       app.Press("mainMenu");
     },
     "oyun", [](TestApp& app) { return OnScreen(app, "oyun"); }},
};

TEST(Arming, WhatATapOrATickRevealedTakesTapsAfterSevenTenthsOfASecond) {
  for (const Case& row : kCases) {
    for (const double after : {0.0, 0.6, 0.8}) {
      SCOPED_TRACE(std::string(row.what) + " tapped after " + std::to_string(after));
      TestApp app;
      app.ArmControls();
      app.OpenMenu();
      row.reveal(app);
      app.AdvanceClock(after);
      app.Press(row.tapped);
      EXPECT_EQ(row.took(app), after >= 0.7);
    }
  }
}

TEST(Arming, ATapFromBeforeADialogCameDoesNotReachIt) {
  TestApp app;
  app.ArmControls();
  app.OpenGame({});
  app.Press("GameStart");
  app.AdvanceClock(180.0);
  ASSERT_TRUE(Visible(app, "dialog_panel"));
  app.TapAt("devam_et", app.Now() - 0.1);  // delivered late, by a busy thread
  app.AdvanceClock(2.0);
  EXPECT_TRUE(Visible(app, "dialog_panel"));
}

TEST(Arming, AControlThatStaysOnShowTakesEveryTapAndTheFirstScreenTakesTheFirst) {
  TestApp app;
  app.ArmControls();
  app.OpenGame({180, 2, "kurt", "aslan"});
  app.Press("GameStart");
  EXPECT_TRUE(Visible(app, "start_time")) << "the page's first screen answers at once";
  app.AdvanceClock(1.0);
  app.Press("pas");
  app.AdvanceClock(0.1);
  app.Press("pas");
  EXPECT_EQ(app.Game().pasHakki, 0) << "two quick passes both count";
}

}  // namespace
