#pragma once

namespace platform {

class Device {
 public:
  virtual ~Device() = default;
  // The screen never dims or turns off while the application runs.
  virtual void KeepScreenAwake() = 0;
};

}  // namespace platform
