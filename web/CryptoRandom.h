#pragma once

#include <array>
#include <cstdint>

#include "platform/Random.h"

namespace web {

// xoshiro128** seeded once from crypto.getRandomValues; Below() rejects the draws
// that would bias a modulo, so every value in [0, bound) is equally likely.
class CryptoRandom final : public platform::Random {
 public:
  CryptoRandom();
  std::int32_t Below(std::int32_t bound) override;

 private:
  std::uint32_t Next();

  std::array<std::uint32_t, 4> state_{};
};

}  // namespace web
