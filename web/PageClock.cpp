#include "web/PageClock.h"

#include <algorithm>

#include "web/bridge/JsPage.h"

namespace web {
namespace {

using emscripten::val;

// A timeout fires within a few milliseconds (Firefox's now and then ~100 ms late); later
// than this, the thread was busy.
constexpr double kLateMs = 150.0;
// A touch queued while the thread was busy reaches the page a few milliseconds after
// the timer does; this leaves it room.
constexpr double kSettleMs = 100.0;
// How soon the clock wakes again when a wake's handler never answered.
constexpr double kFallbackS = 1.0;

double PageMs() { return js::Global("performance").call<double>("now"); }

}  // namespace

PageClock::PageClock(WakeHandler on_wake)
    : on_wake_(std::move(on_wake)),
      hidden_since_(js::Hidden() ? std::optional<double>(PageMs()) : std::nullopt),
      on_frame_([this](val) {
        frame_ = val::null();
        OnTimer();
      }),
      timeout_([this] { OnTimer(); }),
      visibility_(js::Document(), "visibilitychange",
                  [this](val) { OnVisibilityChange(); }) {}

double PageClock::Now() const { return FromPageMs(hidden_since_.value_or(PageMs())); }

double PageClock::TimeOf(const val& event) const {
  return std::min(FromPageMs(event["timeStamp"].as<double>()), Now());
}

// The wake asked for is being answered: whatever the handler asks for next is armed,
// the same time included. Until it answers, a wake a second on stays armed: a browser
// call that throws inside the handler skips the answer, and the clock must not stop.
void PageClock::WakeNow() {
  settling_ = false;
  wake_at_ = Now() + kFallbackS;
  Arm();
  WakeAt(on_wake_(Now()));
}

void PageClock::WakeAt(std::optional<double> time) {
  if (time == wake_at_) return;
  wake_at_ = time;
  settling_ = false;
  Arm();
}

double PageClock::FromPageMs(double page_ms) const { return (page_ms - hidden_ms_) / 1000.0; }

void PageClock::OnTimer() {
  // Late against when the timer was due to fire, not against a wake already past when
  // it was armed (a resume counts from its tap): only a busy thread makes it late.
  if (!settling_ && wake_at_ && (Now() - expected_at_) * 1000.0 > kLateMs) {
    settling_ = true;
    timeout_.Start(kSettleMs);
    return;
  }
  WakeNow();
}

void PageClock::OnVisibilityChange() {
  if (js::Hidden() == hidden_since_.has_value()) return;
  if (js::Hidden()) {
    hidden_since_ = PageMs();
    Disarm();
    return;
  }
  hidden_ms_ += PageMs() - *hidden_since_;
  hidden_since_.reset();
  Arm();
}

void PageClock::Arm() {
  Disarm();
  if (hidden_since_ || !wake_at_) return;
  expected_at_ = std::max(*wake_at_, Now());
  const double delay_ms = (*wake_at_ - Now()) * 1000.0;
  if (delay_ms <= 0.0) {
    frame_ = js::Window().call<val>("requestAnimationFrame", on_frame_.Function());
  } else {
    timeout_.Start(delay_ms);
  }
}

void PageClock::Disarm() {
  timeout_.Cancel();
  if (!frame_.isNull()) js::Window().call<void>("cancelAnimationFrame", frame_);
  frame_ = val::null();
}

}  // namespace web
