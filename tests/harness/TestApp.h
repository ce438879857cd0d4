#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "fakes/FakeAds.h"
#include "fakes/FakeDevice.h"
#include "fakes/FakePreferences.h"
#include "fakes/FakeRandom.h"
#include "fakes/TurkishText.h"
#include "game/Start_Game.h"
#include "harness/FakeLayout.h"
#include "harness/TestDiagnostics.h"
#include "menu/menu_kontrol.h"

namespace harness {

// The four stored settings, as the menu would have written them.
struct StoredSettings {
  std::int32_t sure = 180;
  std::int32_t pas = 1;
  std::string atakimi = "A";
  std::string btakimi = "B";
};

// Opens a fresh fake layout, shaped like the page, for each screen; keeps every one.
class TestStage final : public engine::Stage {
 public:
  engine::Layout* Open(std::string_view screen) override;
  // The layout on show; nullptr before the first.
  const FakeLayout* Current() const { return current_; }
  FakeLayout& Last() const;
  FakeLayout& Opened(std::size_t n) const { return *layouts_.at(n); }
  std::size_t OpenCount() const { return layouts_.size(); }

 private:
  std::vector<std::unique_ptr<FakeLayout>> layouts_;
  FakeLayout* current_ = nullptr;
};

// The control of an operation in one opened layout: on show while that layout is on
// show and shows it there.
class LayoutControl final : public engine::Control {
 public:
  LayoutControl(const TestStage& stage, const FakeLayout& layout, std::string_view operation)
      : stage_(stage), layout_(layout), operation_(operation) {}
  std::string_view Operation() const override { return operation_; }
  bool OnShow() const override {
    return stage_.Current() == &layout_ && layout_.Reachable(operation_);
  }

 private:
  const TestStage& stage_;
  const FakeLayout& layout_;
  std::string operation_;
};

// A control that is always on show, wherever a layout would put it or hide it.
class ControlShownAnywhere final : public engine::Control {
 public:
  explicit ControlShownAnywhere(std::string_view operation) : operation_(operation) {}
  std::string_view Operation() const override { return operation_; }
  bool OnShow() const override { return true; }

 private:
  std::string operation_;
};

// The game on fakes, driven the way the page drives it: taps and wakes through the
// engine's two doors on a clock of the test's own (seconds). A test taps a screen's
// operations by name, moves the clock, and looks at every layout opened.
class TestApp {
 public:
  // random: the source the controllers draw from; the app's QueuedRandom if null.
  explicit TestApp(platform::Random* random = nullptr);

  // Each starts the game afresh on that screen, as a page load would, at the test's time.
  void OpenMenu();
  // Seeds the store (then clears its log) first.
  void OpenGame(const StoredSettings& settings);

  // A player taps the operation's control now; fails the test if the layout of the
  // screen on show does not show that control at this moment.
  void Press(std::string_view operation);
  // A tap that happened at `time`, earlier than the last wake if the test likes; on a
  // control hidden by then it changes nothing, as on the page.
  void TapAt(std::string_view operation, double time);
  // A tap now on a control that is always on show: orders no layout would allow, and
  // operations no control runs.
  void PressIgnoringLayout(std::string_view operation);
  // The engine wakes at `time`: on time, or late as after a busy thread.
  void WakeAt(double time);
  void AdvanceClock(double seconds) { WakeAt(now_ + seconds); }
  double Now() const { return now_; }
  // When the engine asked to be woken, after the last tap or wake.
  std::optional<double> NextWake() const { return next_wake_; }

  std::string_view CurrentScreen() const;
  // The controller on show; throws if the screen on show is another.
  Start_Game& Game();
  menu_kontrol& Menu();
  // The layout opened last, and every one opened so far, oldest first.
  FakeLayout& Screen() { return stage_.Last(); }
  FakeLayout& Opened(std::size_t n) { return stage_.Opened(n); }
  std::size_t OpenCount() const { return stage_.OpenCount(); }

  fakes::FakePreferences& Store() { return store_; }
  fakes::QueuedRandom& Random() { return random_; }
  fakes::FakeAdSdk& Ads() { return ads_; }
  fakes::FakeDevice& Device() { return device_; }
  TestDiagnostics& Diagnostics() { return diagnostics_; }

 private:
  void Open(std::string_view screen);
  void Tap(const engine::Control& control, double time);
  engine::Engine& Running() const;

  fakes::FakePreferences store_;
  fakes::QueuedRandom random_;
  platform::Random& draws_;
  fakes::FakeDevice device_;
  fakes::TurkishText text_;
  fakes::FakeAdSdk ads_;
  TestStage stage_;
  TestDiagnostics diagnostics_;
  std::unique_ptr<engine::Engine> engine_;
  double now_ = 0.0;
  std::optional<double> next_wake_;
};

}  // namespace harness
