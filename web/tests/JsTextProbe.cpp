// The text helpers (web/bridge/JsText.h, JsCharacters.h) as a module Node can load, for
// js-text.test.mjs: what a JavaScript string becomes in C++, what C++ bytes become in
// JavaScript, the round trip of the two, and characters as a player counts them.
#include <emscripten/bind.h>

#include "web/bridge/JsCharacters.h"
#include "web/bridge/JsText.h"

namespace {

using emscripten::val;

val RoundTrip(const val& text) { return web::TextToJs(web::TextFromJs(text)); }

val Utf8Of(const val& text) {
  const std::string utf8 = web::TextFromJs(text);
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  return val(emscripten::typed_memory_view(utf8.size(), bytes)).call<val>("slice");
}

// The bytes arrive as they are: embind's std::string takes a Uint8Array's bytes.
val TextOf(const val& bytes) { return web::TextToJs(bytes.as<std::string>()); }

val FirstCharacters(const val& text, double count) {
  return web::FirstCharacters(text, static_cast<std::size_t>(count));
}

double CharacterCount(const val& text) { return static_cast<double>(web::CharacterCount(text)); }

}  // namespace

EMSCRIPTEN_BINDINGS(js_text_probe) {
  emscripten::function("roundTrip", &RoundTrip);
  emscripten::function("utf8Of", &Utf8Of);
  emscripten::function("textOf", &TextOf);
  emscripten::function("firstCharacters", &FirstCharacters);
  emscripten::function("characterCount", &CharacterCount);
}
