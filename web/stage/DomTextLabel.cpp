#include "web/stage/DomTextLabel.h"

#include "web/bridge/JsText.h"

namespace web {

void DomTextLabel::SetText(std::string_view text) {
  element().set("textContent", TextToJs(text));
}

}  // namespace web
