#pragma once

#include "platform/Device.h"

namespace fakes {

class FakeDevice final : public platform::Device {
 public:
  void KeepScreenAwake() override { ++keep_awake_calls_; }
  int KeepAwakeCalls() const { return keep_awake_calls_; }

 private:
  int keep_awake_calls_ = 0;
};

}  // namespace fakes
