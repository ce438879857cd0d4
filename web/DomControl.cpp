#include "web/DomControl.h"

namespace web {

using emscripten::val;

DomControl::DomControl(val element)
    : element_(std::move(element)), operation_(element_["dataset"]["op"].as<std::string>()) {}

bool DomControl::OnShow() const {
  return element_["isConnected"].as<bool>() &&
         element_.call<val>("closest", std::string("[hidden]")).isNull();
}

}  // namespace web
