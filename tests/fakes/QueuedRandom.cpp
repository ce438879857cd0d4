#include "fakes/QueuedRandom.h"

namespace fakes {

std::int32_t QueuedRandom::Below(std::int32_t bound) {
  bounds_.push_back(bound);
  if (queued_.empty()) return 0;
  const std::int32_t value = queued_.front();
  queued_.pop_front();
  return value;
}

}  // namespace fakes
