#include "web/stage/DomElementKinds.h"

#include "web/bridge/JsText.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace web::element_kinds {
namespace {

using emscripten::val;

bool HasTag(const val& element, std::initializer_list<std::string_view> tags) {
  const std::string tag = TextFromJs(element["tagName"]);
  for (const auto candidate : tags) {
    if (tag == candidate) return true;
  }
  return false;
}

}  // namespace

bool IsHtml(const val& element) { return element.instanceof(val::global("HTMLElement")); }

bool ShowsText(const val& element) {
  return IsHtml(element) && !HasTag(element, {"INPUT", "TEXTAREA", "SELECT", "IMG", "AUDIO"});
}

bool IsTextEntry(const val& element) { return HasTag(element, {"INPUT", "TEXTAREA"}); }

bool IsSelect(const val& element) { return HasTag(element, {"SELECT"}); }

bool IsAudio(const val& element) { return HasTag(element, {"AUDIO"}); }

}  // namespace web::element_kinds
