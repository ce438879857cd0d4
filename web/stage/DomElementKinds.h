#pragma once

#include <emscripten/val.h>

// Which document elements can play which kind of layout field.
namespace web::element_kinds {

// Any HTML element: shown and hidden through its hidden attribute, tinted by its style.
bool IsHtml(const emscripten::val& element);
// An HTML element that shows text of its own: no form field, no picture, no sound.
bool ShowsText(const emscripten::val& element);
bool IsTextEntry(const emscripten::val& element);  // <input> or <textarea>
bool IsSelect(const emscripten::val& element);
bool IsAudio(const emscripten::val& element);
bool IsImage(const emscripten::val& element);  // <img>

}  // namespace web::element_kinds
