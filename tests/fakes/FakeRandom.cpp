#include "fakes/FakeRandom.h"

namespace fakes {

std::int32_t QueuedRandom::Below(std::int32_t bound) {
  bounds_.push_back(bound);
  if (queued_.empty()) return 0;
  const std::int32_t value = queued_.front();
  queued_.pop_front();
  return value;
}

std::int32_t SeededRandom::Below(std::int32_t bound) {
  return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(engine_);
}

}  // namespace fakes
