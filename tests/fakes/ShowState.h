#pragma once

#include <limits>
#include <optional>

namespace fakes {

// Remembers the last show/hide; nullopt while the element keeps its layout state,
// which is shown unless the layout starts it hidden. Given a clock, it also remembers
// when it last came on show, as a page stamps what it reveals.
class ShowState {
 public:
  std::optional<bool> Shown() const { return shown_; }
  // Whether it is shown at this moment, by the last show/hide or else by the layout.
  bool Visible() const { return shown_.value_or(!hidden_at_load_); }
  void StartHidden() { hidden_at_load_ = true; }
  void StampWith(const double* clock) { clock_ = clock; }
  // -infinity when it has been on show since the layout opened.
  double ShownSince() const { return shown_since_; }

 protected:
  void Set(bool shown) {
    if (shown && !Visible() && clock_ != nullptr) shown_since_ = *clock_;
    shown_ = shown;
  }

 private:
  std::optional<bool> shown_;
  bool hidden_at_load_ = false;
  const double* clock_ = nullptr;
  double shown_since_ = -std::numeric_limits<double>::infinity();
};

}  // namespace fakes
