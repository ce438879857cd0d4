#include "web/bridge/JsLiteral.h"

#include <utility>
#include <vector>

#include "web/bridge/JsPage.h"

namespace web {
namespace {

using emscripten::val;
using Kept = std::vector<std::pair<const char*, val>>;

// By the literal's address: the code names a handful, each from one place.
template <class Make>
const val& KeptFor(Kept& kept, const char* literal, Make make) {
  for (const auto& [address, value] : kept) {
    if (address == literal) return value;
  }
  return kept.emplace_back(literal, make(literal)).second;
}

}  // namespace

const val& JsLiteral(const char* literal) {
  static Kept strings;
  return KeptFor(strings, literal, [](const char* text) { return val(text); });
}

const val& js::KeptGlobal(const char* name) {
  static Kept globals;
  return KeptFor(globals, name, [](const char* global) { return js::Global(global); });
}

}  // namespace web
