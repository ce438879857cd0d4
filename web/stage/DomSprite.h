#pragma once

#include <optional>
#include <string>

#include <emscripten/val.h>

#include "platform/Elements.h"
#include "web/bridge/JsText.h"

namespace web {

// A picture asset by its slot: its name ("s17") and the address of its image (in the
// screen's sprite folder), both made JavaScript strings at its first showing and kept.
// A screen binds every slot as it opens, so a sprite costs nothing more until then.
class DomSprite final : public platform::Sprite {
 public:
  DomSprite(int slot, const std::string& folder) : slot_(slot), folder_(folder) {}
  const emscripten::val& NameInJs() const {
    if (!name_in_js_) name_in_js_ = TextToJs(Name());
    return *name_in_js_;
  }
  const emscripten::val& UrlInJs() const {
    if (!url_in_js_) url_in_js_ = TextToJs(folder_ + Name() + ".svg");
    return *url_in_js_;
  }

 private:
  std::string Name() const { return "s" + std::to_string(slot_); }

  int slot_;
  const std::string& folder_;  // the layout's, which outlives its sprites
  mutable std::optional<emscripten::val> name_in_js_;
  mutable std::optional<emscripten::val> url_in_js_;
};

}  // namespace web
