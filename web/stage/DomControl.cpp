#include "web/stage/DomControl.h"

#include "web/bridge/JsText.h"
#include "web/stage/DomReach.h"

namespace web {

using emscripten::val;

DomControl::DomControl(val element, DomReveals& reveals)
    : element_(std::move(element)), operation_(TextFromJs(element_["dataset"]["op"])), reveals_(reveals) {}

bool DomControl::OnShow() const { return reach::Reachable(element_); }

}  // namespace web
