#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Preferences.h"

namespace fakes {

// The store's contents plus an ordered log of accesses ("write pas", "read sure").
class FakePreferences final : public platform::Preferences {
 public:
  using Value = std::variant<std::int32_t, std::string>;

  void SetInt(std::string_view key, std::int32_t value) override;
  void SetString(std::string_view key, std::string_view value) override;
  std::int32_t GetInt(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;

  // Read without logging.
  const std::map<std::string, Value, std::less<>>& Contents() const { return values_; }
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

 private:
  std::map<std::string, Value, std::less<>> values_;
  mutable std::vector<std::string> log_;
};

}  // namespace fakes
