#pragma once

#include <cstddef>

#include <emscripten/val.h>

#include "web/bridge/JsEventListener.h"

namespace web {

// The most characters a text field takes, counted as a player counts them: what is
// typed, pasted or dropped beyond them is cut off at the end, never half a character,
// and the element the field's aria-describedby names (if any) shows how many it holds,
// as "12/40". A word an input method is still composing is cut once it is done. The
// field cannot even hold more than a few code units a character (maxlength), so a
// pasted book never reaches the page's text at all.
class DomCharacterLimit {
 public:
  DomCharacterLimit(emscripten::val field, std::size_t most);
  DomCharacterLimit(const DomCharacterLimit&) = delete;
  DomCharacterLimit& operator=(const DomCharacterLimit&) = delete;

  // `text`'s first characters within the limit: what the field holds, whatever a
  // script put into it.
  emscripten::val Within(const emscripten::val& text) const;

 private:
  void Fit();
  void ShowCount(std::size_t count);

  emscripten::val field_;
  std::size_t most_;
  emscripten::val count_;  // null without one
  JsEventListener input_;
  JsEventListener composition_end_;
};

}  // namespace web
