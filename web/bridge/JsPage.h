#pragma once

#include <emscripten/val.h>

// The page's global objects, reached from this one place.
namespace web::js {

// A global by its name: a constructor or function the page offers (URL, Blob, fetch).
inline emscripten::val Global(const char* name) { return emscripten::val::global(name); }

// A global the page keeps for good, looked up once for the literal that names it (a
// tap reaches these many times); made in JsLiteral.cpp, beside the literals' strings.
const emscripten::val& KeptGlobal(const char* name);

inline const emscripten::val& Document() { return KeptGlobal("document"); }
inline const emscripten::val& Window() { return KeptGlobal("window"); }
inline const emscripten::val& Navigator() { return KeptGlobal("navigator"); }
inline const emscripten::val& Console() { return KeptGlobal("console"); }

// Hidden: in the background, minimised or the screen off.
inline bool Hidden() { return Document()["hidden"].as<bool>(); }

}  // namespace web::js
