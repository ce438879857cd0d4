#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <emscripten/val.h>

#include "engine/Control.h"
#include "engine/Stage.h"
#include "web/DomLayout.h"
#include "web/EventListener.h"
#include "web/WebAudio.h"

namespace web {

// The document's screens, one <section data-screen="name"> each. Opening one puts a
// fresh copy of its section as the page first had it in place of the live one, shows
// it alone and hands out new wrappers. Each tap on a [data-op] control of the screen
// on show (each change, for a <select>) goes to on_tap with its event, once; a key
// held down on a control does not repeat it.
class DomStage final : public engine::Stage {
 public:
  using TapHandler = std::function<void(const engine::Control& control, const emscripten::val& event)>;

  DomStage(WebAudio& audio, TapHandler on_tap);

  engine::Layout* Open(std::string_view screen) override;

 private:
  void OnControl(const emscripten::val& event, bool is_change);

  WebAudio& audio_;
  TapHandler on_tap_;
  std::map<std::string, emscripten::val, std::less<>> pristine_;
  std::map<std::string, emscripten::val, std::less<>> live_;
  std::unique_ptr<DomLayout> layout_;
  EventListener clicks_;
  EventListener changes_;
  EventListener key_repeats_;
};

}  // namespace web
