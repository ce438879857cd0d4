#include "web/stage/DomTapGuard.h"

#include <algorithm>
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

std::vector<val> Matching(const char* selector, bool (*keep)(const val& element)) {
  const val found = page::Document().call<val>("querySelectorAll", std::string(selector));
  std::vector<val> kept;
  for (int i = 0; i < found["length"].as<int>(); ++i) {
    if (keep(found[i])) kept.push_back(found[i]);
  }
  return kept;
}

bool Contains(const std::vector<val>& elements, const val& element) {
  return std::any_of(elements.begin(), elements.end(),
                     [&](const val& kept) { return kept.strictlyEquals(element); });
}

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
  const bool counts = !control.isNull() && reach::Reachable(control) &&
                      Armed(control, event["timeStamp"].as<double>());
  touching_ = true;
  touched_ = counts ? control : val::null();
}

// Heard before the stage hears the click, and before the click closes anything.
void DomTapGuard::OnClick(const val& event) {
  const double time = event["timeStamp"].as<double>();
  const val control = reach::ControlOf(event);
  if (touching_) {
    click_takes_ = touched_;
  } else {
    click_takes_ = !control.isNull() && Armed(control, time) ? control : val::null();
  }
  touching_ = false;
  click_ = event;
  // Kept through the clicks that come after a dialog closed: a third quick tap is no
  // more a player's than the second.
  std::vector<val> dialogs = Matching("[data-modal]", reach::Shown);
  if (dialogs.empty()) return;
  dialog_click_ms_ = time;
  dialogs_ = std::move(dialogs);
  reachable_ = Matching("[data-op]", reach::Reachable);
}

bool DomTapGuard::Armed(const val& control, double time) const {
  if (time - dialog_click_ms_ >= kArmingMs || Contains(reachable_, control)) return true;
  return std::all_of(dialogs_.begin(), dialogs_.end(), reach::Shown);
}

}  // namespace web
