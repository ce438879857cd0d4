#include "web/stage/DomElementKinds.h"

#include <initializer_list>

#include "web/bridge/JsPage.h"

namespace web::element_kinds {
namespace {

using emscripten::val;

// Compared in JavaScript: the tag name is never converted to C++ text.
bool HasTag(const val& element, std::initializer_list<const char*> tags) {
  const val tag = element["tagName"];
  for (const char* candidate : tags) {
    if (tag.strictlyEquals(val(candidate))) return true;
  }
  return false;
}

}  // namespace

bool IsHtml(const val& element) { return element.instanceof(js::Global("HTMLElement")); }

bool ShowsText(const val& element) {
  return IsHtml(element) && !HasTag(element, {"INPUT", "TEXTAREA", "SELECT", "IMG", "AUDIO"});
}

bool IsTextEntry(const val& element) { return HasTag(element, {"INPUT", "TEXTAREA"}); }

bool IsSelect(const val& element) { return HasTag(element, {"SELECT"}); }

bool IsAudio(const val& element) { return HasTag(element, {"AUDIO"}); }

bool IsImage(const val& element) { return HasTag(element, {"IMG"}); }

}  // namespace web::element_kinds
