#pragma once

#include "engine/Diagnostics.h"

namespace null {

// Drops every fault.
class NullDiagnostics final : public engine::Diagnostics {
 public:
  void Report(const engine::Fault&) override {}
};

}  // namespace null
