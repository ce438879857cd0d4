#pragma once

#include <emscripten/val.h>

// The page's global objects, reached from this one place.
namespace web::page {

inline emscripten::val Document() { return emscripten::val::global("document"); }
inline emscripten::val Window() { return emscripten::val::global("window"); }
inline emscripten::val Navigator() { return emscripten::val::global("navigator"); }
inline emscripten::val Console() { return emscripten::val::global("console"); }

// Hidden: in the background, minimised or the screen off.
inline bool Hidden() { return Document()["hidden"].as<bool>(); }

}  // namespace web::page
