#include "fakes/FakeSessionStore.h"

namespace fakes {

std::optional<std::string> FakeSessionStore::Read(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

bool FakeSessionStore::Write(std::string_view key, std::string_view value) {
  if (refuse_) return false;
  values_.insert_or_assign(std::string(key), std::string(value));
  return true;
}

void FakeSessionStore::Remove(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

}  // namespace fakes
