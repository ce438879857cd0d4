#include "web/page/BackGesture.h"

#include <string>

#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"

namespace web {
namespace {

using emscripten::val;

// Marks the history entries this pushes; a reload keeps them.
const std::string kMark = "film-tahmin-game";

}  // namespace

BackGesture::BackGesture(Game game)
    : game_(std::move(game)),
      held_(history_.StateIs(kMark)),
      pause_([this] { game_.pause(); }),
      pop_state_(js::Window(), "popstate", [this](val event) { OnPopState(event); }) {}

void BackGesture::Follow() {
  if (game_.on_show()) {
    if (!held_ && !game_.paused()) Hold();
    return;
  }
  if (!held_) return;
  held_ = false;
  ++own_pops_;
  history_.Back();
}

void BackGesture::OnPopState(const val& event) {
  held_ = PoppedTo(event, kMark);
  if (held_) return;  // forward onto our entry
  if (own_pops_ > 0) {
    --own_pops_;
    return;
  }
  if (!game_.on_show()) return;
  if (game_.running()) {
    pause_.Queue();
  } else if (game_.paused()) {
    history_.Back();
  } else {
    Hold();
  }
}

// A push the browser refuses leaves the back to the platform.
void BackGesture::Hold() {
  const JsOutcome pushed = history_.Push(kMark);
  held_ = pushed.ok();
  if (!pushed.ok()) {
    js::Console().call<void>("warn", TextToJs("Film Tahmin: the back gesture is not held (" +
                                                pushed.why + ")"));
  }
}

}  // namespace web
