#pragma once

#include <cstdint>

#include "platform/Random.h"

namespace null {

// Always the lowest value of the range, which every range holds.
class NullRandom final : public platform::Random {
 public:
  std::int32_t Below(std::int32_t) override { return 0; }
};

}  // namespace null
