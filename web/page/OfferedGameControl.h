#pragma once

#include <string_view>

#include <emscripten/val.h>

#include "engine/Control.h"

namespace web {

// The menu's offer of the kept game, a control of the menu's own start of the game
// ("oyun"). It carries no data-op of its own, so that the menu has one control of
// that name, "Oyna".
class OfferedGameControl final : public engine::Control {
 public:
  explicit OfferedGameControl(emscripten::val element) : element_(std::move(element)) {}

  std::string_view Operation() const override { return "oyun"; }
  bool OnShow() const override;

 private:
  emscripten::val element_;
};

}  // namespace web
