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
      clock_([this](double now) {
        const auto next = engine_.Wake(now);
        feedback_.Update();
        return next;
      }),
      engine_({preferences_, random_, wake_lock_, text_, ads_, stage_, diagnostics_},
              app::GameScreens(), std::string(app::kFirstScreen)) {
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
  clock_.WakeAt(engine_.Tap(control, clock_.TimeOf(event)));
  feedback_.Update();
}

}  // namespace web
