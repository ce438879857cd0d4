#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A store that lives as long as the device's session of the game (a browser tab: a
// reload or a tab the phone discarded keeps it, closing the tab ends it), for what must
// survive the page but not outlast the evening: the game in play.
class SessionStore {
 public:
  virtual ~SessionStore() = default;
  // nullopt: nothing kept under the key, or the store cannot be read.
  virtual std::optional<std::string> Read(std::string_view key) const = 0;
  // False when the store refused it (full, or not allowed); the caller must decide
  // what the game does without it.
  [[nodiscard]] virtual bool Write(std::string_view key, std::string_view value) = 0;
  virtual void Remove(std::string_view key) = 0;
};

}  // namespace platform
