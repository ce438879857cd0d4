#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <emscripten/val.h>

// Characters as a player counts them, by the browser's own rules (Intl.Segmenter's
// grapheme clusters; code points where a browser lacks it).
namespace web {

// The text's first `count` characters, never half of one.
std::string FirstCharacters(std::string_view text, std::size_t count);
// The same for a JavaScript string, which stays one: a long text is never copied.
emscripten::val FirstCharacters(const emscripten::val& text, std::size_t count);
// How many characters a JavaScript string holds.
std::size_t CharacterCount(const emscripten::val& text);

}  // namespace web
