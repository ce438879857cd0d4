#include "web/stage/DomReach.h"

#include "web/bridge/JsLiteral.h"

namespace web::reach {

using emscripten::val;

namespace {

bool ConnectedOutside(const val& element, const char* selector) {
  return element["isConnected"].as<bool>() &&
         element.call<val>("closest", JsLiteral(selector)).isNull();
}

}  // namespace

bool Shown(const val& element) { return ConnectedOutside(element, "[hidden]"); }

bool Reachable(const val& element) { return ConnectedOutside(element, "[hidden], [inert]"); }

val Around(const val& event, const char* selector) {
  const val target = event["target"];
  if (target.isNull() || target["closest"].isUndefined()) return val::null();
  return target.call<val>("closest", JsLiteral(selector));
}

val ControlOf(const val& event) { return Around(event, "[data-op]"); }

}  // namespace web::reach
