#pragma once

#include <cstdint>
#include <random>

#include "platform/Random.h"

namespace fakes {

// A uniform source from a fixed seed, for the randomised tests.
class SeededRandom final : public platform::Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  std::int32_t Below(std::int32_t bound) override;

 private:
  std::mt19937 engine_;
};

}  // namespace fakes
