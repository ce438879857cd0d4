#pragma once

#include <stdexcept>
#include <utility>

namespace fakes {

// Stands in for a browser call that throws (a DOM call that is refused): once armed,
// the next call that crosses it throws, and only that one.
class Tripwire {
 public:
  void Arm() { armed_ = true; }
  void Cross() {
    if (std::exchange(armed_, false)) throw std::runtime_error("a backend call threw");
  }

 private:
  bool armed_ = false;
};

}  // namespace fakes
