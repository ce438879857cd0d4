#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Random.h"

namespace fakes {

// Returns the queued values in order (0 once they run out) and records every bound.
class QueuedRandom final : public platform::Random {
 public:
  std::int32_t Below(std::int32_t bound) override;

  void Queue(std::int32_t value) { queued_.push_back(value); }
  const std::vector<std::int32_t>& Bounds() const { return bounds_; }

 private:
  std::deque<std::int32_t> queued_;
  std::vector<std::int32_t> bounds_;
};

}  // namespace fakes
