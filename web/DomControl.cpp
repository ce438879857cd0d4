#include "web/DomControl.h"

#include "web/JsText.h"

namespace web {

using emscripten::val;

DomControl::DomControl(val element)
    : element_(std::move(element)), operation_(TextFromJs(element_["dataset"]["op"])) {}

bool DomControl::OnShow() const {
  return element_["isConnected"].as<bool>() &&
         element_.call<val>("closest", std::string("[hidden]")).isNull();
}

}  // namespace web
