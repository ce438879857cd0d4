#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/Evening.h"
#include "engine/Engine.h"
#include "game/Start_Game.h"
#include "harness/FakeBackend.h"
#include "harness/FakeLayout.h"
#include "harness/StoredSettings.h"
#include "menu/menu_kontrol.h"

namespace harness {

// The game on fakes, driven the way the page drives it: taps and wakes through the
// engine's two doors on a clock of the test's own (seconds). A test taps a screen's
// operations by name, moves the clock, and looks at every layout opened.
class TestApp {
 public:
  // The bare controllers, or the evening's screens around them as the page runs them.
  enum class Screens { kBare, kEvening };

  // random: the source the controllers draw from; the app's QueuedRandom if null.
  explicit TestApp(platform::Random* random = nullptr, Screens screens = Screens::kBare);

  // Each starts the game afresh on that screen, as a page load would, at the test's time:
  // the session's store stays, all else is new.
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
  // A tap of the operation's control as a tap of the page's: only once the control has
  // been on show for the arming time (every tap of a test that calls ArmControls).
  void ArmControls();
  // Taps the engine's control of the pause that the phone's interruptions ask for.
  void PauseTurnAsked();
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
  FakeLayout& Screen() { return fakes_.stage.Last(); }
  FakeLayout& Opened(std::size_t n) { return fakes_.stage.Opened(n); }
  std::size_t OpenCount() const { return fakes_.stage.OpenCount(); }

  fakes::FakePreferences& Store() { return fakes_.store; }
  fakes::FakeSessionStore& Session() { return fakes_.session; }
  fakes::FakeShare& Share() { return fakes_.share; }
  // The evening's screens' app; throws for the bare controllers.
  app::Evening& Evening() const;
  fakes::QueuedRandom& Random() { return fakes_.random; }
  fakes::FakeAdSdk& Ads() { return fakes_.ads; }
  fakes::FakeDevice& Device() { return fakes_.device; }
  TestDiagnostics& Diagnostics() { return fakes_.diagnostics; }

 private:
  void Open(std::string_view screen);
  void Tap(const engine::Control& control, double time);
  engine::Engine& Running() const;

  FakeBackend fakes_;
  platform::Random* draws_;
  Screens screens_;
  std::unique_ptr<app::Evening> evening_;  // outlives the engine, whose screens it builds
  std::unique_ptr<engine::Engine> engine_;
  double now_ = 0.0;
  std::optional<double> next_wake_;
};

}  // namespace harness
