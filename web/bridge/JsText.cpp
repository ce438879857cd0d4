/*
 * Passes text as bytes with an explicit length, so a NUL inside it does not end it on the C++
 * side.
 */
#include "web/bridge/JsText.h"

#include <cstdint>
#include <cstdlib>

extern "C" {
emscripten::EM_VAL web_text_to_js(const char* bytes, std::size_t length);
char* web_text_from_js(emscripten::EM_VAL text, std::uint32_t* length);
}

namespace web {

using emscripten::val;

std::string TextFromJs(const val& text) {
  std::uint32_t length = 0;
  char* bytes = web_text_from_js(text.as_handle(), &length);
  std::string copy(bytes, length);
  // The buffer is this function's to release, once copied.
  std::free(bytes);
  return copy;
}

val TextToJs(std::string_view text) {
  return val::take_ownership(web_text_to_js(text.data(), text.size()));
}

}  // namespace web
