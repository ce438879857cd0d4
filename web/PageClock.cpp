#include "web/FrameClock.h"

#include "web/Page.h"

namespace web {
namespace {

using emscripten::val;

double NowMs() { return val::global("performance").call<double>("now"); }

}  // namespace

FrameClock::FrameClock(engine::ScreenHost& host)
    : host_(host),
      last_ms_(NowMs()),
      hidden_(page::Hidden()),
      on_wake_([this](val) { Wake(); }),
      visibility_(page::Document(), "visibilitychange",
                  [this](val) { OnVisibilityChange(); }) {}

void FrameClock::Advance() {
  if (hidden_) return;
  const double now = NowMs();
  host_.AdvanceClock((now - last_ms_) / 1000.0);
  last_ms_ = now;
}

void FrameClock::Arm() {
  Disarm();
  if (hidden_) return;
  const auto next = host_.SecondsToNextCall();
  if (!next) return;
  const val window = page::Window();
  if (*next <= 0.0) {
    frame_ = window.call<val>("requestAnimationFrame", on_wake_.Function());
  } else {
    // The extra argument gives the callback its one parameter.
    timeout_ = window.call<val>("setTimeout", on_wake_.Function(), *next * 1000.0,
                                val::undefined());
  }
}

void FrameClock::Wake() {
  timeout_ = val::null();
  frame_ = val::null();
  Advance();
  Arm();
}

void FrameClock::OnVisibilityChange() {
  if (page::Hidden() == hidden_) return;
  if (page::Hidden()) {
    Advance();
    hidden_ = true;
    Disarm();
    return;
  }
  hidden_ = false;
  last_ms_ = NowMs();
  Arm();
}

void FrameClock::Disarm() {
  const val window = page::Window();
  if (!timeout_.isNull()) window.call<void>("clearTimeout", timeout_);
  if (!frame_.isNull()) window.call<void>("cancelAnimationFrame", frame_);
  timeout_ = val::null();
  frame_ = val::null();
}

}  // namespace web
