#pragma once

#include "engine/Diagnostics.h"

namespace web {

// Faults go to the browser's console, where developers look.
class ConsoleDiagnostics final : public engine::Diagnostics {
 public:
  void Report(const engine::Fault& fault) override;
};

}  // namespace web
