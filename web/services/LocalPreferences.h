#pragma once

#include <map>
#include <string>

#include <emscripten/val.h>

#include "platform/Preferences.h"

namespace web {

// The page's localStorage under the game's own keys, numbers as decimal strings.
// Every value is also kept in memory, which is what is read back: when storage is
// refused or full the game plays on with what it wrote this session.
class LocalPreferences final : public platform::Preferences {
 public:
  LocalPreferences();

  void SetInt(std::string_view key, std::int32_t value) override;
  void SetString(std::string_view key, std::string_view value) override;
  std::int32_t GetInt(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;

 private:
  emscripten::val storage_;  // null when the page may not use it
  std::map<std::string, std::string, std::less<>> memory_;
};

}  // namespace web
