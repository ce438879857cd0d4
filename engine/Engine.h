#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnyController.h"
#include "engine/Backend.h"
#include "engine/ScreenCatalog.h"
#include "platform/Scheduler.h"
#include "platform/Screens.h"

namespace engine {

// Runs the game for a backend. The backend pushes every event in through one of two
// doors, each with its time in seconds on the backend's clock, and each answers when
// the engine next needs a wake (nullopt: not before the next tap; a time already past,
// as after a late tap: at once):
// - Tap: a player used a control at `time`. Every scheduled call due by then runs
//   first, in time order; then the control's operation, if the control is still on
//   show and has been for kArmingSeconds (Control.h). A schedule it starts counts from `time`, even when a wake has gone past it
//   meanwhile (taps queued behind a busy thread reach the engine late), so that a call
//   it starts at once still runs before the next tap. Only a tap older than something
//   the engine already ran runs later, just after it: the engine never goes back.
// - Wake: the clock reached `now`; every call due by then runs in order, several of one
//   schedule when the thread was busy for longer than a period. The first wake opens
//   the first screen.
// It owns the controller on show and everything it scheduled. Loading a screen builds
// a fresh controller, binds it to the layout by name and runs its start-up; a load
// asked for while an operation runs waits until it has returned, and the dropped
// controller's schedules go with it. Faults go to the backend's diagnostics, among them
// an operation or an opening that a thrown exception cut short: each door finds it,
// reports it and leaves the engine ready for the event it brings.
class Engine final : private platform::Screens, private platform::Scheduler {
 public:
  Engine(const Backend& backend, ScreenCatalog catalogue, std::string first_screen);
  ~Engine() override;

  std::optional<double> Tap(const Control& control, double time);
  std::optional<double> Wake(double now);

  std::string_view CurrentScreen() const { return current_; }

  // The controller on show, when it is of that class: for tests to read its state.
  template <class Controller>
  Controller* CurrentController() {
    auto* held = dynamic_cast<ControllerOf<Controller>*>(controller_.get());
    return held ? &held->controller() : nullptr;
  }

 private:
  struct Call {
    std::string operation;
    double due;
    double period;
  };

  void Load(std::string_view screen) override;
  void InvokeRepeating(std::string_view operation, double first_delay_seconds,
                       double period_seconds) override;
  void CancelInvoke(std::string_view operation) override;

  void RunDueCalls(double time);
  void Run(std::string_view operation);
  std::optional<double> NextWake() const;
  void FinishPendingLoads();
  void Open(const std::string& screen);
  void Build(const std::string& screen, Layout& layout);
  void Recover();
  void Report(Fault::Kind kind, std::string_view name, std::string_view field_kind = {});

  Backend backend_;
  ScreenCatalog catalogue_;
  std::string first_screen_;
  bool started_ = false;
  std::unique_ptr<AnyController> controller_;
  std::string current_;
  std::optional<std::string> pending_;
  std::vector<Call> calls_;
  // The time of the last call or tap the engine ran; it never goes back.
  double now_ = 0.0;
  // While an operation or an opening runs, what to report should it never return.
  std::optional<Fault> unfinished_;
};

}  // namespace engine
