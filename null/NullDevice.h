#pragma once

#include "platform/Device.h"

namespace null {

// A device with no screen to keep awake.
class NullDevice final : public platform::Device {
 public:
  void KeepScreenAwake() override {}
};

}  // namespace null
