#include "web/services/LocalPreferences.h"

#include "web/bridge/JsAttempt.h"
#include "web/bridge/JsNumber.h"
#include "web/bridge/JsText.h"
#include "web/bridge/JsPage.h"

namespace web {
namespace {

using emscripten::val;

// Reading window.localStorage itself throws where storage is refused.
val OpenStorage() {
  const auto storage = AttemptGet(js::Window(), "localStorage");
  return storage && !storage->isUndefined() ? *storage : val::null();
}

}  // namespace

LocalPreferences::LocalPreferences() : storage_(OpenStorage()) {}

void LocalPreferences::SetInt(std::string_view key, std::int32_t value) {
  SetString(key, std::to_string(value));
}

void LocalPreferences::SetString(std::string_view key, std::string_view value) {
  memory_.insert_or_assign(std::string(key), std::string(value));
  if (!storage_.isNull()) AttemptCall(storage_, "setItem", TextToJs(key), TextToJs(value));
}

std::int32_t LocalPreferences::GetInt(std::string_view key) const {
  return WholeDecimal<std::int32_t>(GetString(key)).value_or(0);
}

std::string LocalPreferences::GetString(std::string_view key) const {
  if (const auto kept = memory_.find(key); kept != memory_.end()) return kept->second;
  if (storage_.isNull()) return "";
  const auto stored = AttemptCall(storage_, "getItem", TextToJs(key));
  return stored && stored->isString() ? TextFromJs(*stored) : "";
}

}  // namespace web
