#include "web/bridge/JsCharacters.h"

#include "web/bridge/JsText.h"

extern "C" {
emscripten::EM_VAL web_first_characters(emscripten::EM_VAL text, double count);
double web_character_count(emscripten::EM_VAL text);
}

namespace web {

std::string FirstCharacters(std::string_view text, std::size_t count) {
  return TextFromJs(FirstCharacters(TextToJs(text), count));
}

emscripten::val FirstCharacters(const emscripten::val& text, std::size_t count) {
  return emscripten::val::take_ownership(
      web_first_characters(text.as_handle(), static_cast<double>(count)));
}

std::size_t CharacterCount(const emscripten::val& text) {
  return static_cast<std::size_t>(web_character_count(text.as_handle()));
}

}  // namespace web
