#include "web/stage/DomTextLabel.h"

#include "web/bridge/JsText.h"

namespace web {
namespace {

// Made a JavaScript string once rather than at every write.
EMSCRIPTEN_SYMBOL(textContent);

}  // namespace

void DomTextLabel::SetText(std::string_view text) {
  element().set(textContent_symbol, TextToJs(text));
  changes().Rewrote(element());
}

}  // namespace web
