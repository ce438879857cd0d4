#pragma once

#include <optional>

namespace fakes {

// Remembers the last show/hide; nullopt while the element keeps its layout state,
// which is shown unless the layout starts it hidden.
class ShowState {
 public:
  std::optional<bool> Shown() const { return shown_; }
  // Whether it is shown at this moment, by the last show/hide or else by the layout.
  bool Visible() const { return shown_.value_or(!hidden_at_load_); }
  void StartHidden() { hidden_at_load_ = true; }

 protected:
  void Set(bool shown) { shown_ = shown; }

 private:
  std::optional<bool> shown_;
  bool hidden_at_load_ = false;
};

}  // namespace fakes
