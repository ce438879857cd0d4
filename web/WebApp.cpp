#include "web/WebApp.h"

#include "app/GameScreens.h"
#include "web/bridge/JsPage.h"

namespace web {

WebApp::WebApp(std::string ad_server_url)
    : ads_(std::move(ad_server_url)),
      clock_([this](double now) { return OnWake(now); }),
      stage_(audio_, [this] { return clock_.Now(); },
             [this](const engine::Control& control, const emscripten::val& event) {
               OnTap(control, event);
             }),
      tap_guard_(stage_.Reveals()),
      modals_(stage_.Changes(), stage_.Reveals()),
      cues_(stage_.Changes()),
      evening_(session_, preferences_, random_, text_, share_, diagnostics_),
      engine_({preferences_, random_, wake_lock_, text_, ads_, stage_, diagnostics_},
              evening_.Screens(), std::string(app::kFirstScreen)),
      hidden_pause_([this] { PauseTurn(); }),
      back_gesture_({[this] { return evening_.InGame(); }, [this] { return evening_.Paused(); },
                     [this] { return evening_.PauseTurn().OnShow(); }, [this] { PauseTurn(); }}) {
  const auto foresee = [this](std::int32_t bound, std::int32_t next) { stage_.Foresee(bound, next); };
  random_.OnNextDrawn(foresee);
  evening_.Deck().OnNextDrawn(foresee);
}

// What the first screen shows as it opens was there from the start: reveals count after.
void WebApp::Start() {
  open_first_screen_.emplace([this] {
    clock_.WakeNow();
    stage_.Reveals().Start();
    js::Document()["body"].call<void>("removeAttribute", std::string("aria-busy"));
    load_clips_.emplace([this] { stage_.LoadClips(); });
  });
}

// The audio unlocks before the operation runs, so that what the tap plays can sound
// (a browser lets a page start or resume its audio only in a player's gesture).
void WebApp::OnTap(const engine::Control& control, const emscripten::val& event) {
  audio_.Unlock();
  TapAt(control, clock_.TimeOf(event));
}

void WebApp::TapAt(const engine::Control& control, double time) {
  clock_.WakeAt(engine_.Tap(control, time));
  back_gesture_.Follow();
}

std::optional<double> WebApp::OnWake(double now) {
  const std::optional<double> next = engine_.Wake(now);
  back_gesture_.Follow();
  return next;
}

// The app's own control of the pause, at this moment.
void WebApp::PauseTurn() { TapAt(evening_.PauseTurn(), clock_.Now()); }

}  // namespace web
