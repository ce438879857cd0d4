#pragma once

#include <emscripten/val.h>

// The page's global objects, reached from this one place.
namespace web::page {

// A global by its name: a constructor or function the page offers (URL, Blob, fetch).
inline emscripten::val Global(const char* name) { return emscripten::val::global(name); }

inline emscripten::val Document() { return Global("document"); }
inline emscripten::val Window() { return Global("window"); }
inline emscripten::val Navigator() { return Global("navigator"); }
inline emscripten::val Console() { return Global("console"); }

// Hidden: in the background, minimised or the screen off.
inline bool Hidden() { return Document()["hidden"].as<bool>(); }

}  // namespace web::page
