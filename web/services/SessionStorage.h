#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/SessionStore.h"
#include "web/bridge/JsSessionStorage.h"

namespace web {

// The session's store in the page: the tab's sessionStorage, which a reload and a tab
// the phone discarded keep. The first write it refuses is told on the console, with
// why, once; the game then plays on without it.
class SessionStorage final : public platform::SessionStore {
 public:
  std::optional<std::string> Read(std::string_view key) const override { return storage_.Get(key); }
  bool Write(std::string_view key, std::string_view value) override;
  void Remove(std::string_view key) override { storage_.Remove(key); }

 private:
  JsSessionStorage storage_;
  bool told_ = false;
};

}  // namespace web
