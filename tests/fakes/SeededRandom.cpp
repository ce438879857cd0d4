#include "fakes/SeededRandom.h"

namespace fakes {

std::int32_t SeededRandom::Below(std::int32_t bound) {
  return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(engine_);
}

}  // namespace fakes
