// Taps that happened before, at and after a due tick of a 180 s turn's clock, at its
// first second and at its last, and that reach the engine before the tick's wake (as
// after a busy thread): the game takes them in the order they happened, and a tap on a
// control that the tick hid changes nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness/GameScreenTest.h"

namespace {

using Strings = std::vector<std::string>;

enum class Moment { kFirstSecond, kLastSecond };

// The tick due at 1 s shows 178; the one due at 179 s brings the clock to 0.
double DueTime(Moment moment) { return moment == Moment::kFirstSecond ? 1.0 : 179.0; }

struct Outcome {
  Strings clock;  // every text the clock got from the tap until two seconds after the tick
  const char* team;
  int a_points;
  int b_points;
  const char* passes;
  bool paused;
  bool time_up;
  int draws;  // films drawn from the tap on
};

struct EventOrder {
  const char* operation;
  Moment moment;
  double offset;  // when the tap happened, from the tick's due time
  Outcome outcome;

  friend void PrintTo(const EventOrder& order, std::ostream* os) {
    *os << order.operation << (order.moment == Moment::kFirstSecond ? " first " : " last ")
        << order.offset;
  }
};

constexpr double kBefore = -0.25;
constexpr double kAt = 0.0;
constexpr double kAfter = 0.25;
constexpr Moment kFirst = Moment::kFirstSecond;
constexpr Moment kLast = Moment::kLastSecond;

class EventOrders : public harness::GameScreenTest,
                    public ::testing::WithParamInterface<EventOrder> {};

// GameStart at 0; the clock woken on time up to the second before the tick. A resume
// follows a pause half a second before the tick, and is tapped twice, as a held key would.
TEST_P(EventOrders, FollowTheOrderInWhichThingsHappened) {
  const EventOrder& order = GetParam();
  const double due = DueTime(order.moment);
  const std::string operation = order.operation;
  app_.Press("GameStart");
  for (double second = 0.0; second < due; second += 1.0) app_.WakeAt(second);
  if (operation == "againPlay") app_.TapAt("stop", due - 0.5);
  const std::size_t clock_before = Label("time_text").Texts().size();
  const std::size_t draws_before = Draws();

  app_.TapAt(operation, due + order.offset);
  if (operation == "againPlay") app_.TapAt(operation, due + order.offset);
  app_.WakeAt(due + 0.5);
  app_.WakeAt(due + 2.0);

  const Outcome& expected = order.outcome;
  const Strings& clock = Label("time_text").Texts();
  EXPECT_EQ(Strings(clock.begin() + static_cast<long>(clock_before), clock.end()), expected.clock);
  EXPECT_EQ(Text("team_name"), expected.team);
  EXPECT_EQ(app_.Game().teamApuan, expected.a_points);
  EXPECT_EQ(app_.Game().teamBpuan, expected.b_points);
  EXPECT_EQ(Text("pas_isim"), expected.passes);
  EXPECT_EQ(app_.Screen().Showable("pause").Visible(), expected.paused);
  EXPECT_EQ(app_.Screen().Showable("dialog_panel").Visible(), expected.time_up);
  EXPECT_EQ(Draws() - draws_before, static_cast<std::size_t>(expected.draws));
}

const Outcome kScoredForA{{"180"}, "ASLAN", 1, 0, "PAS HAKKI = 1", false, false, 1};
const Outcome kTickThenScoredForA{{"178", "180"}, "ASLAN", 1, 0, "PAS HAKKI = 1", false, false, 1};
const Outcome kPassed{{"178", "177", "176"}, "KURT", 0, 0, "PAS HAKKI = 0", false, false, 1};
const Outcome kPausedBeforeTheTick{{}, "KURT", 0, 0, "PAS HAKKI = 1", true, false, 0};
const Outcome kPausedAfterTheTick{{"178"}, "KURT", 0, 0, "PAS HAKKI = 1", true, false, 0};
const Outcome kTimeUp{{"0", "180"}, "ASLAN", 0, 0, "PAS HAKKI = 1", false, true, 0};
const Outcome kPassedThenTimeUp{{"0", "180"}, "ASLAN", 0, 0, "PAS HAKKI = 1", false, true, 1};

// A resume ticks at once and then each second from its own time.
Outcome Resumed(Strings clock) {
  return {std::move(clock), "KURT", 0, 0, "PAS HAKKI = 1", false, false, 0};
}

INSTANTIATE_TEST_SUITE_P(
    TapsAroundATick, EventOrders,
    ::testing::Values(
        EventOrder{"dogru", kFirst, kBefore, kScoredForA},
        EventOrder{"dogru", kFirst, kAt, kTickThenScoredForA},
        EventOrder{"dogru", kFirst, kAfter, kTickThenScoredForA},
        EventOrder{"pas", kFirst, kBefore, kPassed},
        EventOrder{"pas", kFirst, kAt, kPassed},
        EventOrder{"pas", kFirst, kAfter, kPassed},
        EventOrder{"stop", kFirst, kBefore, kPausedBeforeTheTick},
        EventOrder{"stop", kFirst, kAt, kPausedAfterTheTick},
        EventOrder{"stop", kFirst, kAfter, kPausedAfterTheTick},
        EventOrder{"againPlay", kFirst, kBefore, Resumed({"178", "177", "176"})},
        EventOrder{"againPlay", kFirst, kAt, Resumed({"178", "177", "176"})},
        EventOrder{"againPlay", kFirst, kAfter, Resumed({"178", "177"})},
        EventOrder{"dogru", kLast, kBefore, kScoredForA},
        EventOrder{"dogru", kLast, kAt, kTimeUp},
        EventOrder{"dogru", kLast, kAfter, kTimeUp},
        EventOrder{"pas", kLast, kBefore, kPassedThenTimeUp},
        EventOrder{"pas", kLast, kAt, kTimeUp},
        EventOrder{"pas", kLast, kAfter, kTimeUp},
        EventOrder{"stop", kLast, kBefore, kPausedBeforeTheTick},
        EventOrder{"stop", kLast, kAt, kTimeUp},
        EventOrder{"stop", kLast, kAfter, kTimeUp},
        EventOrder{"againPlay", kLast, kBefore, kTimeUp},
        EventOrder{"againPlay", kLast, kAt, kTimeUp},
        EventOrder{"againPlay", kLast, kAfter, kTimeUp}));

}  // namespace
