#pragma once

#include <string>
#include <string_view>

#include <emscripten/val.h>

// Text between JavaScript strings (UTF-16) and C++ strings (UTF-8), through the
// browser's own TextEncoder and TextDecoder. Every string web/ takes from the page or
// gives it goes through these two, because embind's own conversion pairs a lone
// surrogate with whatever follows it (swallowing that character) and drops a leading
// byte order mark. Here a lone surrogate becomes U+FFFD, as do bytes that are not
// UTF-8, and every other string arrives exactly as it left.
namespace web {

std::string TextFromJs(const emscripten::val& text);
emscripten::val TextToJs(std::string_view text);

}  // namespace web
