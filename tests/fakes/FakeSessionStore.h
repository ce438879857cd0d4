#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SessionStore.h"

namespace fakes {

// The session's store in memory; a test may have it refuse every write from a moment
// on, as a full or forbidden store does.
class FakeSessionStore final : public platform::SessionStore {
 public:
  std::optional<std::string> Read(std::string_view key) const override;
  bool Write(std::string_view key, std::string_view value) override;
  void Remove(std::string_view key) override;

  void RefuseWrites(bool refuse) { refuse_ = refuse; }
  const std::map<std::string, std::string, std::less<>>& Contents() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
  bool refuse_ = false;
};

}  // namespace fakes
