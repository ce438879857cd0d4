#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform integer in [0, bound); bound is at least 1.
  virtual std::int32_t Below(std::int32_t bound) = 0;
};

}  // namespace platform
