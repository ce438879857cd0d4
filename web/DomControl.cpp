#include "web/DomControl.h"

#include "web/Reach.h"

namespace web {

using emscripten::val;

DomControl::DomControl(val element)
    : element_(std::move(element)), operation_(element_["dataset"]["op"].as<std::string>()) {}

bool DomControl::OnShow() const { return reach::Reachable(element_); }

}  // namespace web
