#pragma once

#include <array>
#include <cstdint>

#include "platform/Random.h"

namespace web {

// xoshiro128** seeded once from crypto.getRandomValues, at the first draw (not at
// start-up, which draws nothing); Below() rejects the draws that would bias a modulo,
// so every value in [0, bound) is equally likely.
class CryptoRandom final : public platform::Random {
 public:
  std::int32_t Below(std::int32_t bound) override;

 private:
  void Seed();
  std::uint32_t Next();

  bool seeded_ = false;
  std::array<std::uint32_t, 4> state_{};
};

}  // namespace web
