#include "web/stage/DomReach.h"

#include <string>

namespace web::reach {

using emscripten::val;

namespace {

bool ConnectedOutside(const val& element, const char* selector) {
  return element["isConnected"].as<bool>() &&
         element.call<val>("closest", std::string(selector)).isNull();
}

}  // namespace

bool Shown(const val& element) { return ConnectedOutside(element, "[hidden]"); }

bool Reachable(const val& element) { return ConnectedOutside(element, "[hidden], [inert]"); }

}  // namespace web::reach
