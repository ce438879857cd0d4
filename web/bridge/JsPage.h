#pragma once

#include <emscripten/val.h>

// The page's global objects, reached from this one place.
namespace web::page {

// A global by its name: a constructor or function the page offers (URL, Blob, fetch).
inline emscripten::val Global(const char* name) { return emscripten::val::global(name); }

// Each looked up once: a tap reaches them many times.
inline const emscripten::val& Document() { static const auto global = Global("document"); return global; }
inline const emscripten::val& Window() { static const auto global = Global("window"); return global; }
inline const emscripten::val& Navigator() { static const auto global = Global("navigator"); return global; }
inline const emscripten::val& Console() { static const auto global = Global("console"); return global; }

// Hidden: in the background, minimised or the screen off.
inline bool Hidden() { return Document()["hidden"].as<bool>(); }

}  // namespace web::page
