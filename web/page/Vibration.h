#pragma once

#include <emscripten/val.h>

namespace web {

// A short buzz of the phone (navigator.vibrate) where the browser has it; elsewhere,
// or when the browser refuses, nothing.
void Vibrate(int milliseconds);

// The buzz an element of the layout asks for in the attribute (milliseconds); 0 for
// none.
int VibrationOf(const emscripten::val& element, const char* attribute);

}  // namespace web
