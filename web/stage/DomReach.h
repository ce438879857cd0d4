#pragma once

#include <emscripten/val.h>

// Whether a player meets an element of the document.
namespace web::reach {

// In the document, and neither it nor anything around it is hidden.
bool Shown(const emscripten::val& element);
// Shown, and nothing around it is inert (a modal dialog covers it): a player can tap it
// or move the keyboard's focus to it.
bool Reachable(const emscripten::val& element);
// The element at or around an event's target that matches `selector` (a literal of the
// code); null when there is none.
emscripten::val Around(const emscripten::val& event, const char* selector);
// The [data-op] control at or around an event's target; null when there is none.
emscripten::val ControlOf(const emscripten::val& event);

}  // namespace web::reach
