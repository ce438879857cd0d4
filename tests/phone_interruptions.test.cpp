// What the phone's interruptions make the game do, as the app decides it: the pause
// that a hidden page or a back gesture asks for pauses a running turn through the
// pause button's own operation (silencing the screen), and nothing else anywhere.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/TestApp.h"

namespace {

using harness::TestApp;

TEST(PhoneInterruptions, ThePauseAskedForPausesOnlyARunningTurn) {
  // A null clock_after marks the menu, which has no clock or pause panel to look at.
  struct Case {
    const char* state;
    std::function<void(TestApp&)> reach;
    bool in_game;
    bool paused_after;
    const char* clock_after;
  };
  // The first tick comes at once, so 10 seconds make 11 ticks and 180 falls to 169. After 180
  // seconds the clock has reached 0 and been reset to the full turn, hence "180". "(layout text)"
  // is a label no tick has written to yet.
  const Case cases[] = {
      {"the menu", [](TestApp& app) { app.OpenMenu(); }, false, false, nullptr},
      {"between turns", [](TestApp& app) { app.OpenGame({}); }, true, false, "(layout text)"},
      {"a turn running",
       [](TestApp& app) {
         app.OpenGame({});
         app.Press("GameStart");
         app.AdvanceClock(10.0);
       },
       true, true, "169"},
      {"a pause",
       [](TestApp& app) {
         app.OpenGame({});
         app.Press("GameStart");
         app.AdvanceClock(10.0);
         // Already paused when the request comes, which must not resume the turn.
         app.Press("stop");
       },
       true, true, "169"},
      {"the time-up",
       [](TestApp& app) {
         app.OpenGame({});
         app.Press("GameStart");
         app.AdvanceClock(180.0);
       },
       true, false, "180"},
  };
  for (const Case& at : cases) {
    SCOPED_TRACE(at.state);
    TestApp app(nullptr, TestApp::Screens::kEvening);
    at.reach(app);
    EXPECT_EQ(app.Evening().InGame(), at.in_game);
    // Counted after the state is reached, so that just the sounds of the request are compared.
    const std::size_t sounds = app.Screen().Source().Log().size();
    app.PauseTurnAsked();
    // Time enough for five more ticks: a clock still at 169 shows that the turn really stopped.
    app.AdvanceClock(5.0);
    EXPECT_EQ(app.Evening().Paused(), at.paused_after);
    if (at.clock_after == nullptr) {
      EXPECT_EQ(app.CurrentScreen(), "menu");
      continue;
    }
    EXPECT_EQ(app.Screen().Showable("pause").Visible(), at.paused_after);
    EXPECT_EQ(app.Screen().Label("time_text").Text(), at.clock_after);
    if (std::string(at.state) == "a turn running") {
      // Exactly one new entry, so the pause neither repeats the stop nor starts another sound.
      EXPECT_EQ(app.Screen().Source().Log().size(), sounds + 1);
      EXPECT_EQ(app.Screen().Source().Log().back(), "stop") << "the pause silences the screen";
    }
  }
}

TEST(PhoneInterruptions, TheGameIsOnlyInGameWhileItsScreenIsOnShow) {
  TestApp app(nullptr, TestApp::Screens::kEvening);
  app.OpenMenu();
  EXPECT_FALSE(app.Evening().InGame());
  app.Press("oyun");
  // Opening the screen is enough; no turn has been started here.
  EXPECT_TRUE(app.Evening().InGame());
  app.Press("mainMenu");
  EXPECT_FALSE(app.Evening().InGame());
  EXPECT_FALSE(app.Evening().Paused());
}

}  // namespace
