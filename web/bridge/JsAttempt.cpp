#include "web/bridge/JsAttempt.h"

#include "web/bridge/JsText.h"

namespace {

using emscripten::val;
using emscripten::EM_VAL;

}  // namespace

extern "C" {
EM_VAL web_attempt_get(EM_VAL object, EM_VAL property);
EM_VAL web_attempt_call(EM_VAL object, EM_VAL method, EM_VAL arguments);
EM_VAL web_attempt_new(EM_VAL constructor, EM_VAL arguments);
}

namespace web {
namespace {

std::optional<val> Outcome(EM_VAL handle) {
  const val outcome = val::take_ownership(handle);
  if (!outcome["ok"].as<bool>()) return std::nullopt;
  return outcome["value"];
}

}  // namespace

std::optional<val> AttemptGet(const val& object, const std::string& property) {
  return Outcome(web_attempt_get(object.as_handle(), TextToJs(property).as_handle()));
}

std::optional<val> AttemptCallWith(const val& object, const std::string& method,
                                   const val& arguments) {
  return Outcome(
      web_attempt_call(object.as_handle(), TextToJs(method).as_handle(), arguments.as_handle()));
}

JsOutcome AttemptCallTellingWith(const val& object, const std::string& method,
                                 const val& arguments) {
  const val outcome = val::take_ownership(
      web_attempt_call(object.as_handle(), TextToJs(method).as_handle(), arguments.as_handle()));
  if (outcome["ok"].as<bool>()) return {outcome["value"], {}};
  return {std::nullopt, TextFromJs(outcome["why"])};
}

std::optional<val> AttemptNewWith(const val& constructor, const val& arguments) {
  return Outcome(web_attempt_new(constructor.as_handle(), arguments.as_handle()));
}

}  // namespace web
