#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The device's persistent key-value store. A missing key reads as 0 or "".
class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual std::int32_t GetInt(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace platform
