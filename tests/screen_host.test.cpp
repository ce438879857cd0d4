// The screen loader's clock, its cancellation and its deferred loads, seen through a
// probe controller that logs what runs, and through the game screen's clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ScreenHost.h"
#include "fakes/FakeAds.h"
#include "fakes/FakeDevice.h"
#include "fakes/FakePreferences.h"
#include "fakes/FakeRandom.h"
#include "fakes/TurkishText.h"
#include "harness/FakeLayout.h"
#include "harness/TestApp.h"

namespace {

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
        .fields = {},
        .operations = {{"schedule", &Probe::Schedule},
                       {"a", &Probe::TickA},
                       {"b", &Probe::TickB},
                       {"leave", &Probe::Leave}},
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
  void Leave() {
    Events().push_back("leave begins");
    services_.screens.Load("probe");
    Events().push_back("leave returns");
  }

  // "a" cancels its own schedule on its n-th call.
  void CancelAAfter(int n) { cancel_a_after_ = n; }

 private:
  platform::Services services_;
  int a_ticks_ = 0;
  int cancel_a_after_ = 0;
};

class ProbeStage final : public engine::Stage {
 public:
  engine::Layout* Open(std::string_view screen) override {
    if (screen != "probe") return nullptr;
    layout_ = std::make_unique<harness::FakeLayout>();
    return layout_.get();
  }

 private:
  std::unique_ptr<harness::FakeLayout> layout_;
};

class ScreenHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Events().clear();
    host_.Load("probe");
    Events().clear();
  }
  Probe& Current() { return *host_.CurrentController<Probe>(); }

  fakes::FakePreferences store_;
  fakes::QueuedRandom random_;
  fakes::FakeDevice device_;
  fakes::TurkishText text_;
  fakes::FakeAdSdk ads_;
  ProbeStage stage_;
  engine::ScreenHost host_{stage_,
                           {store_, random_, device_, text_, ads_},
                           {{"probe", engine::MakeScreen<Probe>}}};
};

TEST_F(ScreenHostTest, ABusyThreadGetsEveryMissedCallInOrder) {
  host_.Run("schedule");
  host_.AdvanceClock(3.5);
  EXPECT_EQ(Events(), (Strings{"a", "b", "a", "b", "a", "b", "a", "b"}));
  EXPECT_EQ(host_.SecondsToNextCall(), 0.5);
}

TEST_F(ScreenHostTest, CancellingInsideACallStopsItsCatchUp) {
  Current().CancelAAfter(2);
  host_.Run("schedule");
  host_.AdvanceClock(4.0);
  EXPECT_EQ(Events(), (Strings{"a", "b", "a", "b", "b", "b"}));
}

TEST_F(ScreenHostTest, ALoadAskedForInAnOperationWaitsForItToReturn) {
  host_.Run("schedule");
  EXPECT_TRUE(host_.Run("leave"));
  EXPECT_EQ(Events(), (Strings{"leave begins", "leave returns", "drop", "start"}));
  EXPECT_NE(host_.CurrentController<Probe>(), nullptr);
  EXPECT_FALSE(host_.SecondsToNextCall().has_value()) << "schedules go with the screen";
  host_.AdvanceClock(5.0);
  EXPECT_EQ(Events().size(), 4u);
}

TEST_F(ScreenHostTest, UnknownNamesChangeNothing) {
  EXPECT_FALSE(host_.Run("nothing"));
  host_.Load("nowhere");
  EXPECT_EQ(host_.CurrentScreen(), "probe");
  EXPECT_TRUE(Events().empty());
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
