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

enum class Start { kMenu, kBetweenTurns, kMidTurn };

struct Interruption {
  const char* what;
  Start start;
  const char* throwing_label;     // the label whose next text throws; null: the device
  const char* tapped;             // the tap that throws; "": a second of the clock
  Fault fault;
  const char* next;               // the tap after it; "": a frame
  std::string_view screen_after;  // on show after that
  bool opens_layout;              // that event: a load, or an opening done afresh

  friend void PrintTo(const Interruption& row, std::ostream* os) { *os << row.what; }
};

class Interruptions : public ::testing::TestWithParam<Interruption> {
 protected:
  void StartTurn() {
    app_.Press("GameStart");
    app_.AdvanceClock(0.0);
  }
  // A tap, or with no operation a wake `seconds` on.
  void TapOrWait(std::string_view operation, double seconds) {
    if (operation.empty()) {
      app_.AdvanceClock(seconds);
    } else {
      app_.Press(operation);
    }
  }
  void Arm(const char* label) {
    if (label == nullptr) {
      app_.Device().ThrowOnNextCall();
    } else {
      app_.Screen().Label(label).ThrowOnNextText();
    }
  }

  // From wherever the next event left it: to the menu, then a turn of a new game
  // with a pause and a correct answer, and back to the menu.
  void PlayOn() {
    if (app_.CurrentScreen() == "oyun") app_.Press("mainMenu");
    ASSERT_EQ(app_.CurrentScreen(), "menu");
    app_.Press("oyun");
    ASSERT_EQ(app_.CurrentScreen(), "oyun");
    StartTurn();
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
  if (row.start == Start::kMenu) {
    app_.OpenMenu();
  } else {
    app_.OpenGame({});
  }
  if (row.start == Start::kMidTurn) StartTurn();
  Arm(row.throwing_label);
  EXPECT_THROW(TapOrWait(row.tapped, 1.0), std::runtime_error);
  const std::size_t opened = app_.OpenCount();
  app_.Diagnostics().Expect(row.fault);
  TapOrWait(row.next, 0.0);
  EXPECT_EQ(app_.Diagnostics().Outstanding(), 0u) << "reported at the next event";
  EXPECT_EQ(app_.CurrentScreen(), row.screen_after);
  EXPECT_EQ(app_.OpenCount() - opened, row.opens_layout ? 1u : 0u);
  PlayOn();
}

INSTANTIATE_TEST_SUITE_P(
    Throws, Interruptions,
    ::testing::Values(
        Interruption{"in the start of a turn, then the main menu", Start::kBetweenTurns,
                     "film_isim", "GameStart",
                     {Fault::Kind::kInterruptedOperation, "oyun", "GameStart"}, "mainMenu",
                     "menu", true},
        Interruption{"in a clock tick, then a pause", Start::kMidTurn, "time_text", "",
                     {Fault::Kind::kInterruptedOperation, "oyun", "time"}, "stop", "oyun",
                     false},
        Interruption{"in a correct answer, then the next turn", Start::kMidTurn, "Apuan",
                     "dogru", {Fault::Kind::kInterruptedOperation, "oyun", "dogru"},
                     "GameStart", "oyun", false},
        Interruption{"in the game screen's start-up, then a frame", Start::kMenu, nullptr,
                     "oyun", {Fault::Kind::kInterruptedOpening, "oyun", "oyun"}, "", "oyun",
                     true},
        Interruption{"in the menu's start-up, then a frame", Start::kBetweenTurns, nullptr,
                     "mainMenu", {Fault::Kind::kInterruptedOpening, "menu", "menu"}, "",
                     "menu", true}));

}  // namespace
