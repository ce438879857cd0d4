// The engine's two doors (taps and wakes in time order, each tap checked against what
// is on show), its schedules, its deferred loads and the faults it reports, seen
// through a probe controller that logs what runs; and the same catch-up on the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "harness/FakeBackend.h"
#include "harness/FakeLayout.h"
#include "harness/TestApp.h"
#include "fakes/Tripwire.h"

namespace {

using engine::Fault;
using Strings = std::vector<std::string>;

Strings& Events() {
  static Strings events;
  return events;
}

class Probe {
 public:
  explicit Probe(const platform::Services& services) : services_(services) {}
  ~Probe() { Events().push_back("drop"); }

  static const platform::LayoutContract<Probe>& Contract() {
    static const platform::LayoutContract<Probe> contract{
        .fields = {{"title", &Probe::title}, {"name", &Probe::name}},
        .operations = {{"schedule", &Probe::Schedule},
                       {"a", &Probe::TickA},
                       {"b", &Probe::TickB},
                       {"mark", &Probe::Mark},
                       {"later", &Probe::Later},
                       {"ghost", &Probe::Ghost},
                       {"leave", &Probe::Leave},
                       {"leave_then_write", &Probe::LeaveThenWrite},
                       {"lost", &Probe::Lost},
                       {"use", &Probe::Use}},
    };
    return contract;
  }

  void Start() { Events().push_back("start"); }
  void Schedule() {
    services_.scheduler.InvokeRepeating("a", 0.0, 1.0);
    services_.scheduler.InvokeRepeating("b", 0.5, 1.0);
  }
  void TickA() {
    Events().push_back("a");
    if (++a_ticks_ == cancel_a_after_) services_.scheduler.CancelInvoke("a");
  }
  void TickB() { Events().push_back("b"); }
  void Mark() { Events().push_back("mark"); }
  void Later() { services_.scheduler.InvokeRepeating("a", 2.0, 1.0); }
  void Ghost() { services_.scheduler.InvokeRepeating("nothing", 0.0, 1.0); }
  void Leave() {
    Events().push_back("leave begins");
    services_.screens.Load("probe");
    Events().push_back("leave returns");
  }
  void LeaveThenWrite() {
    services_.screens.Load("probe");
    title->SetText("left");
  }
  void Lost() { services_.screens.Load("nowhere"); }
  void Use() {
    title->SetText("used");
    title->SetShown(false);
    Events().push_back("use '" + name->Text() + "'");
  }

  // "a" cancels its own schedule on its n-th call.
  void CancelAAfter(int n) { cancel_a_after_ = n; }
  int ATicks() const { return a_ticks_; }

  platform::TextLabel* title = nullptr;
  platform::TextEntry* name = nullptr;

 private:
  platform::Services services_;
  int a_ticks_ = 0;
  int cancel_a_after_ = 0;
};

// "probe" on a layout with both fields; no other screen.
std::unique_ptr<harness::FakeLayout> ProbeLayout(std::string_view screen) {
  if (screen != "probe") return nullptr;
  auto layout = std::make_unique<harness::FakeLayout>();
  layout->Add<platform::TextLabel>("title");
  layout->Add<platform::TextEntry>("name");
  return layout;
}

// A control on show while `shown` says so, asked at the moment of the check.
class ProbeControl final : public engine::Control {
 public:
  explicit ProbeControl(std::string operation, std::function<bool()> shown = [] { return true; })
      : operation_(std::move(operation)), shown_(std::move(shown)) {}
  std::string_view Operation() const override { return operation_; }
  bool OnShow() const override { return shown_(); }

 private:
  std::string operation_;
  std::function<bool()> shown_;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fakes_.stage.MakeLayouts(ProbeLayout);
    Events().clear();
    engine_.Wake(0.0);
    Events().clear();
  }
  Probe& Current() { return *engine_.CurrentController<Probe>(); }
  std::optional<double> Tap(std::string operation, double time) {
    return engine_.Tap(ProbeControl(std::move(operation)), time);
  }

  harness::FakeBackend fakes_;
  engine::Engine engine_{fakes_.ToBackend(), {{"probe", engine::MakeController<Probe>}}, "probe"};
};

TEST_F(EngineTest, ABusyThreadGetsEveryMissedCallInOrder) {
  Tap("schedule", 0.0);
  EXPECT_EQ(engine_.Wake(3.5), 4.0);
  EXPECT_EQ(Events(), (Strings{"a", "b", "a", "b", "a", "b", "a", "b"}));
}

TEST_F(EngineTest, CancellingInsideACallStopsItsCatchUp) {
  Current().CancelAAfter(2);
  Tap("schedule", 0.0);
  engine_.Wake(4.0);
  EXPECT_EQ(Events(), (Strings{"a", "b", "a", "b", "b", "b"}));
}

// "a" is due at 0, 1, 2 and "b" at 0.5, 1.5; no wake has come since the schedule.
struct DueByTheTap {
  double time;
  Strings events;
  friend void PrintTo(const DueByTheTap& tap, std::ostream* os) { *os << tap.time; }
};

class TapOrder : public EngineTest, public ::testing::WithParamInterface<DueByTheTap> {};

TEST_P(TapOrder, RunsEveryCallDueByItsTimeFirst) {
  Tap("schedule", 0.0);
  Events().clear();
  Tap("mark", GetParam().time);
  EXPECT_EQ(Events(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(TapTimes, TapOrder,
                         ::testing::Values(DueByTheTap{0.9, {"a", "b", "mark"}},
                                           DueByTheTap{1.0, {"a", "b", "a", "mark"}},
                                           DueByTheTap{1.2, {"a", "b", "a", "mark"}},
                                           DueByTheTap{2.5, {"a", "b", "a", "b", "a", "b", "mark"}}));

// The control is asked after the due calls: here the second "a" hides it.
TEST_F(EngineTest, AControlHiddenByADueCallRunsNothing) {
  Tap("schedule", 0.0);
  Events().clear();
  const ProbeControl mark("mark", [this] { return Current().ATicks() < 2; });
  EXPECT_EQ(engine_.Tap(mark, 0.9), 1.0);
  EXPECT_EQ(Events(), (Strings{"a", "b", "mark"}));
  Events().clear();
  EXPECT_EQ(engine_.Tap(mark, 1.2), 1.5);
  EXPECT_EQ(Events(), (Strings{"a"})) << "the due call ran, the hidden control did not";
}

// A tap stamped 3 that reaches the engine late, after other events: what it schedules
// counts from its own time, unless the engine already ran something later than that,
// and then from that; either way a tap stamped then finds its first call run first.
struct LateTap {
  const char* before;
  std::vector<std::pair<const char*, double>> taps;  // reach the engine first
  double wake;                                       // then a wake
  double counts_from;

  friend void PrintTo(const LateTap& tap, std::ostream* os) { *os << tap.before; }
};

class LateTaps : public EngineTest, public ::testing::WithParamInterface<LateTap> {};

TEST_P(LateTaps, ScheduleFromTheirOwnTimeUnlessSomethingLaterRan) {
  for (const auto& [operation, time] : GetParam().taps) Tap(operation, time);
  engine_.Wake(GetParam().wake);
  Events().clear();
  EXPECT_EQ(Tap("schedule", 3.0), GetParam().counts_from);
  Tap("mark", GetParam().counts_from);
  EXPECT_EQ(Events(), (Strings{"a", "mark"}));
}

INSTANTIATE_TEST_SUITE_P(
    Before, LateTaps,
    ::testing::Values(LateTap{"a wake at 5 that ran nothing", {}, 5.0, 3.0},
                      LateTap{"a tap at 2, then a wake at 5", {{"mark", 2.0}}, 5.0, 3.0},
                      LateTap{"a tap at 4", {{"mark", 4.0}}, 4.0, 4.0},
                      LateTap{"a call due at 4 that a wake at 4.5 ran", {{"later", 2.0}}, 4.5, 4.0}));

TEST_F(EngineTest, ALoadAskedForInAnOperationWaitsForItToReturn) {
  Tap("schedule", 0.0);
  Events().clear();
  EXPECT_EQ(Tap("leave", 0.0), std::nullopt) << "schedules go with the screen";
  EXPECT_EQ(Events(), (Strings{"a", "leave begins", "leave returns", "drop", "start"}));
  EXPECT_NE(engine_.CurrentController<Probe>(), nullptr);
  engine_.Wake(5.0);
  EXPECT_EQ(Events().size(), 5u);
}

TEST_F(EngineTest, UnknownNamesAreReportedAndChangeNothing) {
  fakes_.diagnostics.Expect({Fault::Kind::kUnknownOperation, "probe", "nothing"});
  Tap("nothing", 1.0);
  fakes_.diagnostics.Expect({Fault::Kind::kUnknownScreen, "probe", "nowhere"});
  Tap("lost", 2.0);
  EXPECT_EQ(engine_.CurrentScreen(), "probe");
  EXPECT_NE(engine_.CurrentController<Probe>(), nullptr);
  fakes_.diagnostics.Expect({Fault::Kind::kUnknownOperation, "probe", "nothing"});
  Tap("ghost", 3.0);
  EXPECT_EQ(engine_.Wake(3.5), 4.0) << "a schedule of a name the controller lacks is reported when due";
  EXPECT_TRUE(Events().empty());
}

// What the layout lacks, or holds in another kind, the controller gets a stand-in for.
TEST_F(EngineTest, LayoutFaultsAreReportedOnLoadAndPlayGoesOn) {
  fakes_.stage.MakeLayouts([](std::string_view) {
    auto layout = std::make_unique<harness::FakeLayout>();
    layout->Add<platform::TextLabel>("name");
    layout->AddControl("mark", {});
    layout->AddControl("dogru2", {});
    return layout;
  });
  fakes_.diagnostics.Expect({Fault::Kind::kMissingField, "probe", "title", "a label"});
  fakes_.diagnostics.Expect({Fault::Kind::kWrongKindOfField, "probe", "name", "a text entry"});
  fakes_.diagnostics.Expect({Fault::Kind::kUnknownOperation, "probe", "dogru2"});
  Tap("leave", 1.0);
  Events().clear();
  Tap("use", 2.0);
  EXPECT_EQ(Events(), Strings{"use ''"});
}

// A throw (a browser call refused) inside an operation or an opening unwinds out of
// the engine; the next event finds it, reports it once and runs as usual.
TEST_F(EngineTest, ALoadAskedForByAnOperationCutShortGoesAheadAtTheNextEvent) {
  fakes_.stage.Last().Label("title").ThrowOnNextText();
  EXPECT_THROW(Tap("leave_then_write", 1.0), std::runtime_error);
  EXPECT_TRUE(Events().empty()) << "the load waits for the operation, which never returned";
  fakes_.diagnostics.Expect({Fault::Kind::kInterruptedOperation, "probe", "leave_then_write"});
  Tap("mark", 2.0);
  EXPECT_EQ(Events(), (Strings{"drop", "start", "mark"}));
  EXPECT_EQ(fakes_.stage.OpenCount(), 2u);
}

TEST_F(EngineTest, AnOpeningCutShortIsDoneAfreshAtTheNextEvent) {
  fakes::Tripwire refuse;
  fakes_.stage.MakeLayouts([&refuse](std::string_view screen) {
    refuse.Cross();
    return ProbeLayout(screen);
  });
  refuse.Arm();
  EXPECT_THROW(Tap("leave", 1.0), std::runtime_error);
  EXPECT_EQ(engine_.CurrentController<Probe>(), nullptr);
  fakes_.diagnostics.Expect({Fault::Kind::kInterruptedOpening, "probe", "probe"});
  EXPECT_EQ(engine_.Wake(2.0), std::nullopt);
  EXPECT_EQ(Events(), (Strings{"leave begins", "leave returns", "drop", "start"}));
  Tap("later", 3.0);
  EXPECT_EQ(engine_.Wake(5.0), 6.0) << "the screen opened afresh runs its operations";
  EXPECT_EQ(Events().back(), "a");
}

TEST(EngineStart, TheFirstWakeOpensTheFirstScreen) {
  harness::FakeBackend fakes;
  fakes.stage.MakeLayouts(ProbeLayout);
  const engine::Backend backend = fakes.ToBackend();
  Events().clear();
  engine::Engine probe(backend, {{"probe", engine::MakeController<Probe>}}, "probe");
  EXPECT_EQ(probe.Tap(ProbeControl("mark"), 1.0), std::nullopt);
  EXPECT_TRUE(Events().empty()) << "no tap reaches a screen before it opens";
  probe.Wake(2.0);
  EXPECT_EQ(Events(), Strings{"start"});
  EXPECT_EQ(probe.Tap(ProbeControl("later"), 2.5), 4.5);

  engine::Engine lost(backend, {{"probe", engine::MakeController<Probe>}}, "nowhere");
  fakes.diagnostics.Expect({Fault::Kind::kUnknownScreen, "", "nowhere"});
  EXPECT_EQ(lost.Wake(0.0), std::nullopt);
  EXPECT_EQ(lost.CurrentScreen(), "");
}

// The same catch-up on the game's own clock.
TEST(GameClockCatchUp, MissedTicksAllShowAndTimeUpStopsThem) {
  harness::TestApp app;
  app.OpenGame({180, 1, "a", "b"});
  app.Press("GameStart");
  app.AdvanceClock(3.5);
  EXPECT_EQ(app.Screen().Label("time_text").Texts(), (Strings{"179", "178", "177", "176"}));

  app.OpenGame({3, 1, "a", "b"});
  app.Press("GameStart");
  app.AdvanceClock(10.0);
  EXPECT_EQ(app.Screen().Label("time_text").Texts(), (Strings{"2", "1", "0", "3"}));
  EXPECT_EQ(app.Screen().Label("team_name").Text(), "B");
}

}  // namespace
