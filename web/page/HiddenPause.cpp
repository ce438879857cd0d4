#include "web/page/HiddenPause.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

HiddenPause::HiddenPause(std::function<void()> pause_turn)
    : pause_turn_(std::move(pause_turn)),
      visibility_(page::Document(), "visibilitychange", [this](val) {
        if (page::Hidden()) pause_turn_();
      }) {}

}  // namespace web
