#pragma once

#include <string_view>

namespace platform {

class Screens {
 public:
  virtual ~Screens() = default;
  // Replaces the current screen; asked for inside an operation, it happens once that
  // operation has returned.
  virtual void Load(std::string_view screen) = 0;
};

}  // namespace platform
