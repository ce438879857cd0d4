#include "web/bridge/JsText.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

std::string TextFromJs(const val& text) {
  static const val encoder = page::Global("TextEncoder").new_();
  // embind's std::string takes a Uint8Array's bytes as they are.
  return encoder.call<std::string>("encode", text);
}

val TextToJs(std::string_view text) {
  static const val decoder = [] {
    val options = val::object();
    options.set("ignoreBOM", true);  // a leading U+FEFF is part of the text
    return page::Global("TextDecoder").new_(val("utf-8"), options);
  }();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  return decoder.call<val>("decode", val(emscripten::typed_memory_view(text.size(), bytes)));
}

}  // namespace web
