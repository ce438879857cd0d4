/*
 * Reads what was typed, cut to a character limit that is taken from the element once, at
 * construction.
 */
#include "web/stage/DomTextEntry.h"

#include "web/bridge/JsAttribute.h"
#include "web/bridge/JsNumber.h"
#include "web/bridge/JsText.h"

namespace web {

DomTextEntry::DomTextEntry(emscripten::val element, const DomChanges& changes)
    : DomShown(std::move(element), changes) {
  const auto most = WholeDecimal<std::size_t>(AttributeText(this->element(), "data-max-characters"));
  // When the attribute yields no number, no limit exists and Text returns the value whole.
  if (most) limit_.emplace(this->element(), *most);
}

std::string DomTextEntry::Text() const {
  const emscripten::val value = element()["value"];
  return TextFromJs(limit_ ? limit_->Within(value) : value);
}

}  // namespace web
