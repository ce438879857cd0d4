#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Layout.h"
#include "engine/Screen.h"
#include "platform/Scheduler.h"
#include "platform/Screens.h"
#include "platform/Services.h"

namespace engine {

using ScreenFactory =
    std::function<std::unique_ptr<Screen>(const platform::Services&, Layout&)>;
using ScreenCatalog = std::map<std::string, ScreenFactory, std::less<>>;

// The services every screen shares for the life of the application.
struct SharedServices {
  platform::Preferences& preferences;
  platform::Random& random;
  platform::Device& device;
  platform::Text& text;
  platform::AdSdk& ads;
};

// Owns the controller of the screen on show and everything it scheduled. Loading a
// screen builds a fresh controller, binds it to the layout by name and runs its
// start-up; a load asked for while an operation runs waits until it has returned, and
// the dropped controller's schedules go with it.
class ScreenHost final : public platform::Screens, public platform::Scheduler {
 public:
  ScreenHost(Stage& stage, SharedServices shared, ScreenCatalog catalog);
  ~ScreenHost() override;

  void Load(std::string_view screen) override;
  // A control of the screen on show was used; false if no operation has that name.
  bool Run(std::string_view operation);
  // The main thread's clock moved on; every call that fell due runs, in order, even
  // several of one schedule when the thread was busy for longer than a period.
  void AdvanceClock(double seconds);
  // How long until the next scheduled call, if any (0 when one is due now).
  std::optional<double> SecondsToNextCall() const;

  std::string_view CurrentScreen() const { return current_; }
  const std::vector<std::string_view>& MissingFields() const;

  // The controller on show, when it is of that class (for tests and tools).
  template <class Controller>
  Controller* CurrentController() {
    auto* screen = dynamic_cast<ControllerScreen<Controller>*>(screen_.get());
    return screen ? &screen->controller() : nullptr;
  }

  void InvokeRepeating(std::string_view operation, double first_delay_seconds,
                       double period_seconds) override;
  void CancelInvoke(std::string_view operation) override;

 private:
  struct Call {
    std::string operation;
    double due;
    double period;
  };

  void Dispatch(std::string_view operation);
  void FinishPendingLoads();
  void Open(const std::string& screen);

  Stage& stage_;
  SharedServices shared_;
  ScreenCatalog catalog_;
  std::unique_ptr<Screen> screen_;
  std::string current_;
  std::optional<std::string> pending_;
  std::vector<Call> calls_;
  double now_ = 0.0;
  int running_ = 0;
};

}  // namespace engine
