/*
 * Looks the storage up once, at construction, and keeps null in storage_ when there is none; each
 * method tests for that before it calls into the page.
 */
#include "web/bridge/JsSessionStorage.h"

#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"

namespace web {

using emscripten::val;

namespace {

// A read that throws and an undefined property both end as null.
val OpenStorage() {
  const auto storage = AttemptGet(js::Window(), "sessionStorage");
  return storage && !storage->isUndefined() ? *storage : val::null();
}

}  // namespace

JsSessionStorage::JsSessionStorage() : storage_(OpenStorage()) {}

std::optional<std::string> JsSessionStorage::Get(std::string_view key) const {
  if (storage_.isNull()) return std::nullopt;
  const auto value = AttemptCall(storage_, "getItem", TextToJs(key));
  // getItem gives null for an absent key, so that and a failed call both read as nullopt.
  if (!value || !value->isString()) return std::nullopt;
  return TextFromJs(*value);
}

JsOutcome JsSessionStorage::Set(std::string_view key, std::string_view value) {
  if (storage_.isNull()) return {std::nullopt, "sessionStorage is not available"};
  return AttemptCallTelling(storage_, "setItem", TextToJs(key), TextToJs(value));
}

void JsSessionStorage::Remove(std::string_view key) {
  if (!storage_.isNull()) static_cast<void>(AttemptCall(storage_, "removeItem", TextToJs(key)));
}

}  // namespace web
