#pragma once

#include <string>
#include <string_view>

#include "engine/Control.h"

namespace null {

// A control with nothing around it to hide it: always on show, it runs its operation
// whenever it is tapped.
class NullControl final : public engine::Control {
 public:
  explicit NullControl(std::string_view operation) : operation_(operation) {}
  std::string_view Operation() const override { return operation_; }
  bool OnShow() const override { return true; }

 private:
  std::string operation_;
};

}  // namespace null
