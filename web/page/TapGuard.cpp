#include "web/page/TapGuard.h"

#include "engine/Control.h"
#include "web/bridge/JsPage.h"
#include "web/stage/DomReach.h"

namespace web {
namespace {

using emscripten::val;
using Phase = JsEventListener::Phase;

constexpr double kArmingMs = engine::kArmingSeconds * 1000.0;
// A second tap of a double tap lands this close around the first one's target.
constexpr double kSlopPx = 12.0;

// What a tap on the event's target sets off: a control of the stage, a button or a
// link; null for the background, a text or a field.
val Tapped(const val& event) { return reach::Around(event, "[data-op], button, a"); }

// The engine judges whether the stage's own controls are armed.
bool IsStageControl(const val& control) {
  return control.call<bool>("hasAttribute", std::string("data-op"));
}

}  // namespace

// Heard first of all, in the capture phase, before the page's own listeners.
TapGuard::TapGuard(DomReveals& reveals)
    : reveals_(reveals),
      downs_(js::Document(), "pointerdown", [this](val event) { OnPointerDown(event); },
             Phase::kCapture),
      cancels_(js::Document(), "pointercancel", [this](val) { touching_ = false; },
               Phase::kCapture),
      clicks_(js::Document(), "click", [this](val event) { OnClick(event); }, Phase::kCapture) {}

void TapGuard::OnPointerDown(const val& event) {
  const val control = Tapped(event);
  const bool counts =
      !control.isNull() && reach::Reachable(control) && Armed(control, event, true);
  touching_ = true;
  touched_ = counts ? control : val::null();
}

// A refused click leaves the last one's record: a third quick tap is no more a player's
// than the second.
void TapGuard::OnClick(const val& event) {
  const val control = Tapped(event);
  const bool touch = touching_;
  touching_ = false;
  if (control.isNull()) return;
  const bool landed = touch ? control.strictlyEquals(touched_) : Armed(control, event, false);
  if (landed && (IsStageControl(control) || !reveals_.Arming(control))) {
    Land(event, control);
    return;
  }
  event.call<void>("preventDefault");
  event.call<void>("stopImmediatePropagation");
}

bool TapGuard::Armed(const val& control, const val& event, bool touch) const {
  return event["timeStamp"].as<double>() - tap_ms_ >= kArmingMs ||
         control.strictlyEquals(tap_control_) || (touch && !WhereLastTapLanded(event));
}

bool TapGuard::WhereLastTapLanded(const val& event) const {
  const double x = event["clientX"].as<double>();
  const double y = event["clientY"].as<double>();
  return x >= left_ - kSlopPx && x <= right_ + kSlopPx && y >= top_ - kSlopPx &&
         y <= bottom_ + kSlopPx;
}

void TapGuard::Land(const val& click, const val& control) {
  tap_ms_ = click["timeStamp"].as<double>();
  tap_control_ = control;
  const val box = control.call<val>("getBoundingClientRect");
  left_ = box["left"].as<double>();
  top_ = box["top"].as<double>();
  right_ = box["right"].as<double>();
  bottom_ = box["bottom"].as<double>();
}

}  // namespace web
