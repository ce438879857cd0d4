#include "web/WebApp.h"

#include "app/GameScreens.h"
#include "web/bridge/JsPage.h"

namespace web {

WebApp::WebApp(std::string ad_server_url)
    : ads_(std::move(ad_server_url)),
      stage_(audio_, [this](const engine::Control& control,
                            const emscripten::val& event) { OnTap(control, event); }),
      modals_(stage_.Changes()),
      cues_(stage_.Changes()),
      clock_([this](double now) { return OnWake(now); }),
      kept_game_(preferences_,
                 [this](const engine::Control& control) {
                   audio_.Unlock();
                   TapAt(control, clock_.Now());
                 }),
      engine_({preferences_, random_, wake_lock_, text_, ads_, stage_, diagnostics_},
              app::GameScreens(&kept_game_), std::string(app::kFirstScreen)),
      interruptions_(kept_game_, engine_, [this](const engine::Control& control) {
        TapAt(control, clock_.Now());
      }) {
  random_.OnNextDrawn([this](std::int32_t bound, std::int32_t next) { stage_.Foresee(bound, next); });
}

void WebApp::Start() {
  open_first_screen_.emplace([this] {
    clock_.WakeNow();
    page::Document()["body"].call<void>("removeAttribute", std::string("aria-busy"));
    load_clips_.emplace([this] { stage_.LoadClips(); });
  });
}

// The audio unlocks before the operation runs, so that what the tap plays can sound
// (a browser lets a page start or resume its audio only in a player's gesture).
void WebApp::OnTap(const engine::Control& control, const emscripten::val& event) {
  audio_.Unlock();
  TapAt(control, clock_.TimeOf(event));
}

// The page's own presses (the pause when the page hides, the kept game's offer) go the
// tap's way.
void WebApp::TapAt(const engine::Control& control, double time) {
  clock_.WakeAt(engine_.Tap(control, time));
  feedback_.Update();
  interruptions_.AfterEvent();
}

std::optional<double> WebApp::OnWake(double now) {
  const std::optional<double> next = engine_.Wake(now);
  feedback_.Update();
  interruptions_.AfterEvent();
  return next;
}

}  // namespace web
