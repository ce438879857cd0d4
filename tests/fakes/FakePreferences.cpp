#include "fakes/FakePreferences.h"

namespace fakes {

void FakePreferences::SetInt(std::string_view key, std::int32_t value) {
  log_.push_back("write " + std::string(key));
  values_.insert_or_assign(std::string(key), value);
}

void FakePreferences::SetString(std::string_view key, std::string_view value) {
  log_.push_back("write " + std::string(key));
  values_.insert_or_assign(std::string(key), std::string(value));
}

std::int32_t FakePreferences::GetInt(std::string_view key) const {
  log_.push_back("read " + std::string(key));
  const auto found = values_.find(key);
  if (found == values_.end()) return 0;
  const auto* value = std::get_if<std::int32_t>(&found->second);
  return value ? *value : 0;
}

std::string FakePreferences::GetString(std::string_view key) const {
  log_.push_back("read " + std::string(key));
  const auto found = values_.find(key);
  if (found == values_.end()) return {};
  const auto* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string();
}

}  // namespace fakes
