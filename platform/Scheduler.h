#pragma once

#include <string_view>

namespace platform {

// Calls a controller's operation by name, on the main thread, after a first delay and
// then once every period, until every pending call of that name is cancelled.
class Scheduler {
 public:
  virtual ~Scheduler() = default;
  virtual void InvokeRepeating(std::string_view operation, double first_delay_seconds,
                               double period_seconds) = 0;
  virtual void CancelInvoke(std::string_view operation) = 0;
};

}  // namespace platform
