#include "web/stage/DomTapGuard.h"

#include <string>

#include "web/bridge/JsPage.h"
#include "web/stage/DomReach.h"

namespace web {
namespace {

using emscripten::val;
using Phase = JsEventListener::Phase;

// Longer than the gap of a quick double tap, shorter than a player takes to see a new
// screen and mean to tap it.
constexpr double kArmingMs = 400.0;
// A second tap of a double tap lands this close around the first one's target.
constexpr double kSlopPx = 12.0;

}  // namespace

DomTapGuard::DomTapGuard()
    : downs_(page::Document(), "pointerdown", [this](val event) { OnPointerDown(event); },
             Phase::kCapture),
      cancels_(page::Document(), "pointercancel", [this](val) { touching_ = false; },
               Phase::kCapture),
      clicks_(page::Document(), "click", [this](val event) { OnClick(event); }, Phase::kCapture) {}

bool DomTapGuard::Takes(const val& control, const val& click) const {
  return click.strictlyEquals(click_) && control.strictlyEquals(click_takes_);
}

void DomTapGuard::OnPointerDown(const val& event) {
  const val control = reach::ControlOf(event);
  const bool counts =
      !control.isNull() && reach::Reachable(control) && Armed(control, event, true);
  touching_ = true;
  touched_ = counts ? control : val::null();
}

// Heard before the stage hears the click, and before the click changes anything.
void DomTapGuard::OnClick(const val& event) {
  const val control = reach::ControlOf(event);
  if (touching_) {
    click_takes_ = touched_;
  } else {
    click_takes_ = !control.isNull() && Armed(control, event, false) ? control : val::null();
  }
  touching_ = false;
  click_ = event;
  // A refused tap leaves the last one's record: a third quick tap is no more a
  // player's than the second.
  if (control.isNull() || !click_takes_.isNull()) Land(event);
}

bool DomTapGuard::Armed(const val& control, const val& event, bool touch) const {
  return event["timeStamp"].as<double>() - tap_ms_ >= kArmingMs ||
         control.strictlyEquals(tap_control_) || (touch && !WhereLastTapLanded(event));
}

bool DomTapGuard::WhereLastTapLanded(const val& event) const {
  const double x = event["clientX"].as<double>();
  const double y = event["clientY"].as<double>();
  return x >= left_ - kSlopPx && x <= right_ + kSlopPx && y >= top_ - kSlopPx &&
         y <= bottom_ + kSlopPx;
}

// Only a tap on a control or button changes the screen: one that reached neither (the
// background, a text field) leaves the record as it was.
void DomTapGuard::Land(const val& click) {
  const val target = click["target"];
  if (target.isNull() || target["closest"].isUndefined()) return;
  const val landed = target.call<val>("closest", std::string("[data-op], button"));
  if (landed.isNull()) return;
  tap_ms_ = click["timeStamp"].as<double>();
  tap_control_ = landed;
  const val box = landed.call<val>("getBoundingClientRect");
  left_ = box["left"].as<double>();
  top_ = box["top"].as<double>();
  right_ = box["right"].as<double>();
  bottom_ = box["bottom"].as<double>();
}

}  // namespace web
