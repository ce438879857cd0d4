#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Share.h"

namespace fakes {

// Keeps what was shared, in order.
class FakeShare final : public platform::Share {
 public:
  struct Shared {
    std::string title;
    std::vector<std::string> lines;
  };

  void ShareAsPicture(std::string_view title, const std::vector<std::string>& lines) override {
    shared_.push_back({std::string(title), lines});
  }
  const std::vector<Shared>& SharedSoFar() const { return shared_; }

 private:
  std::vector<Shared> shared_;
};

}  // namespace fakes
