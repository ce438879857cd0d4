#pragma once

#include <optional>
#include <string>
#include <utility>

#include <emscripten/val.h>

namespace web {

// Calls target[method](arguments...) where the browser may throw (refused storage, a
// bad URL). Built without exceptions, C++ cannot catch a JavaScript throw, so the
// loader's attempt() catches it: nullopt means the call threw.
template <class... Arguments>
std::optional<emscripten::val> Attempt(const emscripten::val& target, const std::string& method,
                                       Arguments&&... arguments) {
  const emscripten::val outcome = emscripten::val::module_property("attempt")(
      target, method, std::forward<Arguments>(arguments)...);
  if (!outcome["ok"].as<bool>()) return std::nullopt;
  return outcome["value"];
}

}  // namespace web
