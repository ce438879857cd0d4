// Bursts of pause and resume taps in one second of a running turn, reaching the engine
// in the orders a busy page delivers them: in order, each after a frame, all after a
// frame that went past them, in batches, all stamped alike, stamped out of order.
// Every resume costs exactly its second: its tick comes at its own time, so the pause
// after it, however late it arrives, finds the tick already run.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness/GameScreenTest.h"

namespace {

using Strings = std::vector<std::string>;

struct Event {
  bool tap;  // else a wake
  const char* operation;
  double time;
};
using Events = std::vector<Event>;

constexpr int kResumes = 10;

// Pause, resume, ... pause: eleven pauses and ten resumes from 0.1 s to 0.9 s, each
// 0.04 s after the one before, all reachable in turn on the layout.
Events Burst() {
  Events taps;
  for (int i = 0; i <= 2 * kResumes; ++i) {
    taps.push_back({true, i % 2 == 0 ? "stop" : "againPlay", 0.1 + 0.04 * i});
  }
  return taps;
}

Events InOrder() { return Burst(); }

Events EachAfterAFrameAtItsTime() {
  Events events;
  for (const Event& tap : Burst()) {
    events.push_back(tap);
    events.push_back({false, "", tap.time});
  }
  return events;
}

Events AfterAFramePastThemAll() {
  Events events{{false, "", 0.95}};
  for (const Event& tap : Burst()) events.push_back(tap);
  return events;
}

// After each pause, a frame `lag` later, which reaches the engine before the taps that
// followed the pause within that time.
Events FramesOvertakingTheTaps(double lag) {
  Events events;
  for (const Event& tap : Burst()) {
    events.push_back(tap);
    if (std::string(tap.operation) == "stop") events.push_back({false, "", tap.time + lag});
  }
  return events;
}
Events FramesJustPastTheNextTwoTaps() { return FramesOvertakingTheTaps(0.1); }
Events FramesOfABusyThread() { return FramesOvertakingTheTaps(0.5); }

Events InTwoBatchesEachAfterAFramePastIt() {
  Events events{{false, "", 0.5}};
  bool second = false;
  for (const Event& tap : Burst()) {
    if (tap.time > 0.5 && !second) {
      events.push_back({false, "", 0.95});
      second = true;
    }
    events.push_back(tap);
  }
  return events;
}

Events AllStampedAlike() {
  Events events;
  for (Event tap : Burst()) {
    tap.time = 0.5;
    events.push_back(tap);
  }
  return events;
}

// Each pause stamped a little before the resume it follows, as clocks of different
// input sources may.
Events PausesStampedBeforeTheirResumes() {
  Events events;
  for (Event tap : Burst()) {
    if (std::string(tap.operation) == "stop" && tap.time > 0.1) tap.time -= 0.06;
    events.push_back(tap);
  }
  return events;
}

struct Delivery {
  const char* name;
  Events (*events)();
  friend void PrintTo(const Delivery& delivery, std::ostream* os) { *os << delivery.name; }
};

class PauseBursts : public harness::GameScreenTest,
                    public ::testing::WithParamInterface<Delivery> {};

// GameStart at 0 shows 179; the burst ends paused, and a wake long after runs nothing.
TEST_P(PauseBursts, CostExactlyOneSecondAResume) {
  StartTurn();
  const std::size_t texts_before = Label("time_text").Texts().size();
  for (const Event& event : GetParam().events()) {
    if (event.tap) {
      app_.TapAt(event.operation, event.time);
    } else {
      app_.WakeAt(event.time);
    }
  }
  app_.WakeAt(5.0);
  const Strings& texts = Label("time_text").Texts();
  Strings expected;
  for (int second = 178; second > 178 - kResumes; --second) expected.push_back(std::to_string(second));
  EXPECT_EQ(Strings(texts.begin() + static_cast<long>(texts_before), texts.end()), expected);
  EXPECT_EQ(app_.Game().timer, 179 - kResumes);
  EXPECT_TRUE(app_.Screen().Showable("pause").Visible());
  EXPECT_EQ(app_.NextWake(), std::nullopt) << "the clock stands still while paused";
}

INSTANTIATE_TEST_SUITE_P(
    Orders, PauseBursts,
    ::testing::Values(Delivery{"in order", InOrder},
                      Delivery{"each after a frame at its time", EachAfterAFrameAtItsTime},
                      Delivery{"after a frame past them all", AfterAFramePastThemAll},
                      Delivery{"frames just past the next two taps", FramesJustPastTheNextTwoTaps},
                      Delivery{"frames of a busy thread", FramesOfABusyThread},
                      Delivery{"in two batches, each after a frame past it",
                               InTwoBatchesEachAfterAFramePastIt},
                      Delivery{"all stamped alike", AllStampedAlike},
                      Delivery{"pauses stamped before their resumes",
                               PausesStampedBeforeTheirResumes}));

}  // namespace
