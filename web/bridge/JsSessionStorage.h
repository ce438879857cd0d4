#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <emscripten/val.h>

#include "web/bridge/JsAttempt.h"

namespace web {

// The tab's sessionStorage. Where the page may not use it (reading it throws when
// storage is refused) it holds nothing and takes nothing; a write it refuses (full,
// refused) says why.
class JsSessionStorage {
 public:
  JsSessionStorage();

  std::optional<std::string> Get(std::string_view key) const;
  JsOutcome Set(std::string_view key, std::string_view value);
  void Remove(std::string_view key);

 private:
  emscripten::val storage_;  // null when the page may not use it
};

}  // namespace web
