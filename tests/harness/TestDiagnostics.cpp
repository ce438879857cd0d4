#include "harness/TestDiagnostics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace harness {

TestDiagnostics::~TestDiagnostics() {
  for (const engine::Fault& fault : expected_) {
    ADD_FAILURE() << "expected a report that never came: " << engine::Describe(fault);
  }
}

void TestDiagnostics::Report(const engine::Fault& fault) {
  const auto expected = std::find(expected_.begin(), expected_.end(), fault);
  if (expected == expected_.end()) {
    ADD_FAILURE() << "reported: " << engine::Describe(fault);
    return;
  }
  expected_.erase(expected);
}

void TestDiagnostics::Expect(engine::Fault fault) { expected_.push_back(std::move(fault)); }

}  // namespace harness
