#pragma once

#include <optional>
#include <string>
#include <utility>

#include <emscripten/val.h>

// Browser operations that may throw (refused storage, a malformed address). Built
// without exceptions, C++ cannot catch a JavaScript throw, so JsAttempt.js does: each
// gives nullopt when the operation threw.
namespace web {

// object[property]
std::optional<emscripten::val> AttemptGet(const emscripten::val& object,
                                          const std::string& property);

// object[method](arguments...)
std::optional<emscripten::val> AttemptCallWith(const emscripten::val& object,
                                               const std::string& method,
                                               const emscripten::val& arguments);
template <class... Arguments>
std::optional<emscripten::val> AttemptCall(const emscripten::val& object,
                                           const std::string& method,
                                           Arguments&&... arguments) {
  emscripten::val list = emscripten::val::array();
  (list.call<void>("push", std::forward<Arguments>(arguments)), ...);
  return AttemptCallWith(object, method, list);
}

// What a call that may fail came to, and why it failed: for the wrappers whose callers
// must decide what the game does without it.
struct [[nodiscard]] JsOutcome {
  std::optional<emscripten::val> value;  // nullopt: the call threw
  std::string why;                       // the exception's name and message

  bool ok() const { return value.has_value(); }
};

// object[method](arguments...), with why it failed.
template <class... Arguments>
JsOutcome AttemptCallTelling(const emscripten::val& object, const std::string& method,
                             Arguments&&... arguments);
JsOutcome AttemptCallTellingWith(const emscripten::val& object, const std::string& method,
                                 const emscripten::val& arguments);

// new constructor(arguments...)
std::optional<emscripten::val> AttemptNewWith(const emscripten::val& constructor,
                                              const emscripten::val& arguments);
template <class... Arguments>
std::optional<emscripten::val> AttemptNew(const emscripten::val& constructor,
                                          Arguments&&... arguments) {
  emscripten::val list = emscripten::val::array();
  (list.call<void>("push", std::forward<Arguments>(arguments)), ...);
  return AttemptNewWith(constructor, list);
}

template <class... Arguments>
JsOutcome AttemptCallTelling(const emscripten::val& object, const std::string& method,
                             Arguments&&... arguments) {
  emscripten::val list = emscripten::val::array();
  (list.call<void>("push", std::forward<Arguments>(arguments)), ...);
  return AttemptCallTellingWith(object, method, list);
}

}  // namespace web
