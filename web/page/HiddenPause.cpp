#include "web/page/HiddenPause.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

HiddenPause::HiddenPause(std::function<void()> pause_turn)
    : pause_turn_(std::move(pause_turn)),
      visibility_(js::Document(), "visibilitychange", [this](val) {
        if (js::Hidden()) pause_turn_();
      }) {}

}  // namespace web
