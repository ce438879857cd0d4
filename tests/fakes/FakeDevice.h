#pragma once

#include "fakes/Tripwire.h"
#include "platform/Device.h"

namespace fakes {

class FakeDevice final : public platform::Device {
 public:
  void KeepScreenAwake() override {
    throw_.Cross();
    ++keep_awake_calls_;
  }
  int KeepAwakeCalls() const { return keep_awake_calls_; }
  // The next call throws instead, as a refused browser call would: both screens'
  // start-ups make one.
  void ThrowOnNextCall() { throw_.Arm(); }

 private:
  int keep_awake_calls_ = 0;
  Tripwire throw_;
};

}  // namespace fakes
