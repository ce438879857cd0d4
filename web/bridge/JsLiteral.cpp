#include "web/bridge/JsLiteral.h"

#include <utility>
#include <vector>

namespace web {

using emscripten::val;

// By the literal's address: the code names a handful, each from one place.
const val& JsLiteral(const char* literal) {
  static std::vector<std::pair<const char*, val>> made;
  for (const auto& [address, string] : made) {
    if (address == literal) return string;
  }
  return made.emplace_back(literal, val(literal)).second;
}

}  // namespace web
