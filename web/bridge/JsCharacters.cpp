#include "web/bridge/JsCharacters.h"

#include <emscripten/val.h>

#include "web/bridge/JsText.h"

extern "C" {
emscripten::EM_VAL web_first_characters(emscripten::EM_VAL text, double count);
}

namespace web {

std::string FirstCharacters(std::string_view text, std::size_t count) {
  const emscripten::val js_text = TextToJs(text);
  return TextFromJs(emscripten::val::take_ownership(
      web_first_characters(js_text.as_handle(), static_cast<double>(count))));
}

}  // namespace web
