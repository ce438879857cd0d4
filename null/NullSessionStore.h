#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/SessionStore.h"

namespace null {

// Keeps nothing, and says so: every write is refused.
class NullSessionStore final : public platform::SessionStore {
 public:
  std::optional<std::string> Read(std::string_view) const override { return std::nullopt; }
  bool Write(std::string_view, std::string_view) override { return false; }
  void Remove(std::string_view) override {}
};

}  // namespace null
