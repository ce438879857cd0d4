#pragma once

#include <limits>
#include <string_view>

namespace engine {

// A control takes taps once it has been on show this long: longer than the gap of a
// quick double tap, so that the second tap does not land on what the first put where
// the finger is (a new screen, a panel, a dialog), and short enough that a player who
// sees the control and means it meets no dead button (the page shows it arming).
inline constexpr double kArmingSeconds = 0.7;

// A control of the screen on show that runs an operation when a player uses it: a
// button, a drop-down list. The backend hands one to Engine::Tap with each tap.
class Control {
 public:
  virtual ~Control() = default;
  virtual std::string_view Operation() const = 0;
  // Whether a player can reach it at this moment: it belongs to the screen on show and
  // neither it nor anything around it is hidden.
  virtual bool OnShow() const = 0;
  // When a player last came to reach it, on the backend's clock: it or something
  // around it came on show, or out from under a dialog. A control that was on show
  // from the start has always been.
  virtual double OnShowSince() const { return -std::numeric_limits<double>::infinity(); }
};

}  // namespace engine
