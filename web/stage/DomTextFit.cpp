#include "web/stage/DomTextFit.h"

#include <algorithm>
#include <string>

#include "web/bridge/JsAttribute.h"
#include "web/bridge/JsNumber.h"
#include "web/bridge/JsPage.h"

namespace web {
namespace {

using emscripten::val;

constexpr const char* kStepAttribute = "data-fit-step";

// The texts in its box's room (any node under the box around it) and whether any of
// them is hidden; not the step it takes.
val TextAndHiddenChanges() {
  val options = val::object();
  options.set("childList", true);
  options.set("characterData", true);
  options.set("subtree", true);
  val attributes = val::array();
  attributes.call<void>("push", std::string("hidden"));
  options.set("attributeFilter", attributes);
  return options;
}

}  // namespace

// The box around it, not its own: its own changes with each step it takes, and an
// observer that resized what it observes would be told again in the same frame. What
// else that box holds takes room from it, or gives some back.
DomTextFit::DomTextFit(val element)
    : element_(std::move(element)),
      steps_(WholeDecimal<int>(AttributeText(element_, "data-fit-steps")).value_or(0)),
      rewrites_([this](val) { Fit(); }),
      room_([this](val) { Fit(); }),
      fonts_(js::Document()["fonts"], "loadingdone", [this](val) { Fit(); }) {
  const val around = element_["parentElement"];
  rewrites_.Observe(around, TextAndHiddenChanges());
  room_.Observe(around);
}

void DomTextFit::Fit() {
  TakeStep(0);
  for (int step = 1; step <= steps_ && RunsOut(); ++step) TakeStep(step);
}

void DomTextFit::TakeStep(int step) {
  if (step == 0) {
    element_.call<void>("removeAttribute", std::string(kStepAttribute));
  } else {
    element_.call<void>("setAttribute", std::string(kStepAttribute), std::to_string(step));
  }
}

// Beyond a pixel: the engines round a box's size and its text's each their own way.
// Down, beyond what the font itself stands out of a line lower than it (Chromium counts
// that as overflow too): a line that finds no room runs out by a whole one. A box with
// no layout (not shown) holds its text, as far as anyone can see. The font is measured
// only for a text that seems to run out down: a fit runs at every new title.
bool DomTextFit::RunsOut() const {
  if (element_["scrollWidth"].as<int>() > element_["clientWidth"].as<int>() + 1) return true;
  const double down = element_["scrollHeight"].as<double>() - element_["clientHeight"].as<double>();
  return down > 1 && down > 1 + FontExcess();
}

// How far the font's own height reaches under its last line: half of what it has over the
// line's height (none where the line is the higher).
double DomTextFit::FontExcess() const {
  const val style = js::Window().call<val>("getComputedStyle", element_);
  const double line = js::Global("parseFloat")(style["lineHeight"]).as<double>();
  if (!(line > 0)) return 0;  // "normal": the font's own height
  // One canvas for every fit, made at the first that runs out, not with each screen.
  static val measure =
      js::Document().call<val>("createElement", std::string("canvas")).call<val>("getContext", std::string("2d"));
  measure.set("font", style["fontWeight"].as<std::string>() + " " + style["fontSize"].as<std::string>() + " " +
                           style["fontFamily"].as<std::string>());
  const val metrics = measure.call<val>("measureText", std::string("H"));
  const double font = metrics["fontBoundingBoxAscent"].as<double>() + metrics["fontBoundingBoxDescent"].as<double>();
  return std::max(0.0, (font - line) / 2);
}

}  // namespace web
