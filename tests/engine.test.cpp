// The engine's two doors (taps and wakes in time order, each tap checked against what
// is on show), its schedules, its deferred loads and the faults it reports, seen
// through a probe controller that logs what runs; and the same catch-up on the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "fakes/FakeAds.h"
#include "fakes/FakeDevice.h"
#include "fakes/FakePreferences.h"
#include "fakes/FakeRandom.h"
#include "fakes/TurkishText.h"
#include "harness/FakeLayout.h"
#include "harness/TestApp.h"
#include "harness/TestDiagnostics.h"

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

// Opens "probe" on a layout with both fields, or as a test shapes it.
class ProbeStage final : public engine::Stage {
 public:
  engine::Layout* Open(std::string_view screen) override {
    if (screen != "probe") return nullptr;
    layout_ = std::make_unique<harness::FakeLayout>();
    shape(*layout_);
    return layout_.get();
  }

  std::function<void(harness::FakeLayout&)> shape = [](harness::FakeLayout& layout) {
    layout.Add<platform::TextLabel>("title");
    layout.Add<platform::TextEntry>("name");
  };

 private:
  std::unique_ptr<harness::FakeLayout> layout_;
};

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
    Events().clear();
    engine_.Wake(0.0);
    Events().clear();
  }
  Probe& Current() { return *engine_.CurrentController<Probe>(); }
  std::optional<double> Tap(std::string operation, double time) {
    return engine_.Tap(ProbeControl(std::move(operation)), time);
  }

  fakes::FakePreferences store_;
  fakes::QueuedRandom random_;
  fakes::FakeDevice device_;
  fakes::TurkishText text_;
  fakes::FakeAdSdk ads_;
  ProbeStage stage_;
  harness::TestDiagnostics diagnostics_;
  engine::Engine engine_{{store_, random_, device_, text_, ads_, stage_, diagnostics_},
                         {{"probe", engine::MakeController<Probe>}},
                         "probe"};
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

// A wake ran up to 5; a tap from 3 that reached the engine after it runs at 5, so what
// it schedules counts from there.
TEST_F(EngineTest, ATapOlderThanTheLastWakeRunsAtTheEnginesTime) {
  engine_.Wake(5.0);
  EXPECT_EQ(Tap("later", 3.0), 7.0);
  EXPECT_EQ(engine_.Wake(6.9), 7.0);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(engine_.Wake(7.0), 8.0);
  EXPECT_EQ(Events(), Strings{"a"});
}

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
  diagnostics_.Expect({Fault::Kind::kUnknownOperation, "probe", "nothing"});
  Tap("nothing", 1.0);
  diagnostics_.Expect({Fault::Kind::kUnknownScreen, "probe", "nowhere"});
  Tap("lost", 2.0);
  EXPECT_EQ(engine_.CurrentScreen(), "probe");
  EXPECT_NE(engine_.CurrentController<Probe>(), nullptr);
  diagnostics_.Expect({Fault::Kind::kUnknownOperation, "probe", "nothing"});
  Tap("ghost", 3.0);
  EXPECT_EQ(engine_.Wake(3.5), 4.0) << "a schedule of a name the controller lacks is reported when due";
  EXPECT_TRUE(Events().empty());
}

// What the layout lacks, or holds in another kind, the controller gets a stand-in for.
TEST_F(EngineTest, LayoutFaultsAreReportedOnLoadAndPlayGoesOn) {
  stage_.shape = [](harness::FakeLayout& layout) {
    layout.Add<platform::TextLabel>("name");
    layout.AddControl("mark", {});
    layout.AddControl("dogru2", {});
  };
  diagnostics_.Expect({Fault::Kind::kMissingField, "probe", "title", "a label"});
  diagnostics_.Expect({Fault::Kind::kWrongKindOfField, "probe", "name", "a text entry"});
  diagnostics_.Expect({Fault::Kind::kUnknownOperation, "probe", "dogru2"});
  Tap("leave", 1.0);
  Events().clear();
  Tap("use", 2.0);
  EXPECT_EQ(Events(), Strings{"use ''"});
}

TEST(EngineStart, TheFirstWakeOpensTheFirstScreen) {
  fakes::FakePreferences store;
  fakes::QueuedRandom random;
  fakes::FakeDevice device;
  fakes::TurkishText text;
  fakes::FakeAdSdk ads;
  ProbeStage stage;
  harness::TestDiagnostics diagnostics;
  const engine::Backend backend{store, random, device, text, ads, stage, diagnostics};
  Events().clear();
  engine::Engine probe(backend, {{"probe", engine::MakeController<Probe>}}, "probe");
  EXPECT_EQ(probe.Tap(ProbeControl("mark"), 1.0), std::nullopt);
  EXPECT_TRUE(Events().empty()) << "no tap reaches a screen before it opens";
  probe.Wake(2.0);
  EXPECT_EQ(Events(), Strings{"start"});
  EXPECT_EQ(probe.Tap(ProbeControl("later"), 2.5), 4.5);

  engine::Engine lost(backend, {{"probe", engine::MakeController<Probe>}}, "nowhere");
  diagnostics.Expect({Fault::Kind::kUnknownScreen, "", "nowhere"});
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
