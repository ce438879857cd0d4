#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Preferences.h"

namespace null {

// Keeps nothing: every key reads as missing (0 or "").
class NullPreferences final : public platform::Preferences {
 public:
  void SetInt(std::string_view, std::int32_t) override {}
  void SetString(std::string_view, std::string_view) override {}
  std::int32_t GetInt(std::string_view) const override { return 0; }
  std::string GetString(std::string_view) const override { return {}; }
};

}  // namespace null
