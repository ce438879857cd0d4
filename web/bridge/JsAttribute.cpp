#include "web/bridge/JsAttribute.h"

#include "web/bridge/JsLiteral.h"
#include "web/bridge/JsText.h"

namespace web {

std::string AttributeText(const emscripten::val& element, const char* name) {
  const emscripten::val value = element.call<emscripten::val>("getAttribute", JsLiteral(name));
  return value.isString() ? TextFromJs(value) : std::string();
}

}  // namespace web
