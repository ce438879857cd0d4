#pragma once

#include <emscripten/val.h>

namespace web {

// The JavaScript string of one of the code's own string literals (a selector, an
// attribute's name), made once for that literal: passed as a C++ string, it would be
// copied and decoded again at every call, and a tap makes many such calls.
const emscripten::val& JsLiteral(const char* literal);

}  // namespace web
