#pragma once

#include <optional>

#include <emscripten/val.h>

#include "web/bridge/JsCallback.h"
#include "web/bridge/JsWhenIdle.h"

namespace web {

// Keeps one picture fetched and decoded ahead of its showing, once the page is idle
// (not on the tap that asked for it): an <img> given the same address then shows it
// from memory, with no fetch and no parse on the tap that shows it.
class DomPicturePreload {
 public:
  DomPicturePreload();

  // The last address asked for is the one kept; an earlier one not yet started is
  // dropped.
  void Load(const emscripten::val& url);

 private:
  void Start();

  JsCallback ignore_;  // a decode that fails or is overtaken matters to nobody
  emscripten::val next_ = emscripten::val::null();
  emscripten::val image_ = emscripten::val::null();
  std::optional<JsWhenIdle> when_idle_;
};

}  // namespace web
