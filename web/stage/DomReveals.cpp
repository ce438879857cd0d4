/*
 * Keeps a list of revealed elements that hold a control, oldest first, and marks each until its
 * arming time is over. Reveals come in through the change watcher or by a direct call. Expired
 * ones leave through Forget, which runs on the timer, before each new entry and before each query,
 * so answers do not depend on a punctual timer.
 */
#include "web/stage/DomReveals.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Control.h"

namespace web {
namespace {

using emscripten::val;

EMSCRIPTEN_SYMBOL(contains);

constexpr const char* kControls = "[data-op], button, a, select, input";

bool HoldsAControl(const val& element) {
  return element.call<bool>("matches", std::string(kControls)) ||
         !element.call<val>("querySelector", std::string(kControls)).isNull();
}

void Mark(val& element, bool arming) {
  if (arming) {
    element.call<void>("setAttribute", std::string("data-arming"), std::string());
  } else {
    element.call<void>("removeAttribute", std::string("data-arming"));
  }
}

}  // namespace

DomReveals::DomReveals(DomChanges& changes, std::function<double()> clock)
    : changes_(changes), clock_(std::move(clock)), armed_([this] { Forget(); }) {
  changes_.Watch(*this);
}

DomReveals::~DomReveals() { changes_.Unwatch(*this); }

void DomReveals::ShownChanged(const val& element, bool shown) {
  if (shown) Revealed(element);
}

// What holds no control (a label, a marker, the score panel) has nothing to arm.
void DomReveals::Revealed(const val& element) {
  if (!started_ || !HoldsAControl(element)) return;
  Forget();
  val marked = element;
  Mark(marked, true);
  arming_.push_back({element, clock_()});
  if (!armed_.Armed()) armed_.Start(engine::kArmingSeconds * 1000.0);  // the first one
}

double DomReveals::ShownSince(const val& element) {
  Forget();
  double since = -std::numeric_limits<double>::infinity();
  for (const Reveal& reveal : arming_) {
    // An element contains itself, so its own reveal counts too. The latest one wins: a panel shown
    // at 3.0 inside a screen shown at 2.0 gives 3.0.
    if (reveal.element.call<bool>(contains_symbol, element)) since = std::max(since, reveal.at);
  }
  return since;
}

bool DomReveals::Arming(const val& element) {
  // With no reveal around it the difference is +infinity, so the answer is false.
  return clock_() - ShownSince(element) < engine::kArmingSeconds;
}

// What has been on show for the arming time takes taps like anything else; the next
// wait is for the oldest reveal left.
void DomReveals::Forget() {
  const double now = clock_();
  bool forgot = false;
  while (!arming_.empty() && now - arming_.front().at >= engine::kArmingSeconds) {
    // An element revealed twice has two entries; the mark must stay until the later one expires.
    const bool again = std::any_of(arming_.begin() + 1, arming_.end(), [&](const Reveal& later) {
      return later.element.strictlyEquals(arming_.front().element);
    });
    if (!again) Mark(arming_.front().element, false);
    arming_.erase(arming_.begin());
    forgot = true;
  }
  if (arming_.empty()) {
    armed_.Cancel();
  } else if (forgot || !armed_.Armed()) {
    // Waits only for what is left: with an arming time of 0.5 s, a reveal at 10.0 seen at 10.2
    // gives 300 ms.
    armed_.Start((arming_.front().at + engine::kArmingSeconds - now) * 1000.0);
  }
}

}  // namespace web
