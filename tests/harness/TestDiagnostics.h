#pragma once

#include <cstddef>
#include <vector>

#include "engine/Diagnostics.h"

namespace harness {

// Fails the test on every fault reported that the test did not say to expect, and, when
// it goes, on every expected fault that was never reported.
class TestDiagnostics final : public engine::Diagnostics {
 public:
  ~TestDiagnostics() override;

  void Report(const engine::Fault& fault) override;
  // The next report of this fault is what the test is about.
  void Expect(engine::Fault fault);
  // How many expected faults have not been reported yet.
  std::size_t Outstanding() const { return expected_.size(); }

 private:
  std::vector<engine::Fault> expected_;
};

}  // namespace harness
