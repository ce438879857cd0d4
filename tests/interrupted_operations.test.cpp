// A browser call that throws inside an operation, a clock tick or a screen's start-up
// (a fake that throws stands in for it): the throw leaves the engine, and the next
// event finds it, reports it once, and play goes on: taps run, the clock ticks, and
// the main-menu and play buttons load their screens.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "harness/TestApp.h"

namespace {

using engine::Fault;
using harness::TestApp;

struct Interruption {
  const char* what;
  bool from_menu;                 // starts on the menu, else between turns of a game
  void (*arm)(TestApp&);          // sets a fake to throw, and gets there
  void (*trigger)(TestApp&);      // the event that throws
  Fault fault;
  void (*next)(TestApp&);         // the event after it
  std::string_view screen_after;  // on show after that event
  bool opened_afresh;             // by that event

  friend void PrintTo(const Interruption& row, std::ostream* os) { *os << row.what; }
};

void StartTurn(TestApp& app) {
  app.Press("GameStart");
  app.AdvanceClock(0.0);
}
void Frame(TestApp& app) { app.AdvanceClock(0.0); }

class Interruptions : public ::testing::TestWithParam<Interruption> {
 protected:
  // From wherever the next event left it: to the menu, then a turn of a new game
  // with a pause and a correct answer, and back to the menu.
  void PlayOn() {
    if (app_.CurrentScreen() == "oyun") app_.Press("mainMenu");
    ASSERT_EQ(app_.CurrentScreen(), "menu");
    app_.Press("oyun");
    ASSERT_EQ(app_.CurrentScreen(), "oyun");
    StartTurn(app_);
    app_.AdvanceClock(2.0);
    app_.Press("stop");
    app_.Press("againPlay");
    app_.AdvanceClock(0.0);
    EXPECT_EQ(app_.Screen().Label("time_text").Text(), "176");
    app_.Press("dogru");
    EXPECT_EQ(app_.Screen().Label("Apuan").Text(), "A = 1");
    app_.Press("mainMenu");
    EXPECT_EQ(app_.CurrentScreen(), "menu");
  }

  TestApp app_;
};

TEST_P(Interruptions, AreReportedOnceAtTheNextEventAndPlayGoesOn) {
  const Interruption& row = GetParam();
  if (row.from_menu) {
    app_.OpenMenu();
  } else {
    app_.OpenGame({});
  }
  row.arm(app_);
  EXPECT_THROW(row.trigger(app_), std::runtime_error);
  const std::size_t opened = app_.OpenCount();
  app_.Diagnostics().Expect(row.fault);
  row.next(app_);
  EXPECT_EQ(app_.Diagnostics().Outstanding(), 0u) << "reported at the next event";
  EXPECT_EQ(app_.CurrentScreen(), row.screen_after);
  EXPECT_EQ(app_.OpenCount() - opened, row.opened_afresh ? 1u : 0u);
  PlayOn();
}

INSTANTIATE_TEST_SUITE_P(
    Throws, Interruptions,
    ::testing::Values(
        Interruption{"in the start of a turn, then the main menu",
                     false,
                     [](TestApp& app) { app.Screen().Label("film_isim").ThrowOnNextText(); },
                     [](TestApp& app) { app.Press("GameStart"); },
                     {Fault::Kind::kInterruptedOperation, "oyun", "GameStart"},
                     [](TestApp& app) { app.Press("mainMenu"); },
                     "menu",
                     true},
        Interruption{"in a clock tick, then a pause",
                     false,
                     [](TestApp& app) {
                       StartTurn(app);
                       app.Screen().Label("time_text").ThrowOnNextText();
                     },
                     [](TestApp& app) { app.AdvanceClock(1.0); },
                     {Fault::Kind::kInterruptedOperation, "oyun", "time"},
                     [](TestApp& app) { app.Press("stop"); },
                     "oyun",
                     false},
        Interruption{"in a correct answer, then the next turn",
                     false,
                     [](TestApp& app) {
                       StartTurn(app);
                       app.Screen().Label("Apuan").ThrowOnNextText();
                     },
                     [](TestApp& app) { app.Press("dogru"); },
                     {Fault::Kind::kInterruptedOperation, "oyun", "dogru"},
                     StartTurn,
                     "oyun",
                     false},
        Interruption{"in the game screen's start-up, then a frame",
                     true,
                     [](TestApp& app) { app.Device().ThrowOnNextCall(); },
                     [](TestApp& app) { app.Press("oyun"); },
                     {Fault::Kind::kInterruptedOpening, "oyun", "oyun"},
                     Frame,
                     "oyun",
                     true},
        Interruption{"in the menu's start-up, then a frame",
                     false,
                     [](TestApp& app) { app.Device().ThrowOnNextCall(); },
                     [](TestApp& app) { app.Press("mainMenu"); },
                     {Fault::Kind::kInterruptedOpening, "menu", "menu"},
                     Frame,
                     "menu",
                     true}));

}  // namespace
