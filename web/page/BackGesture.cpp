#include "web/page/BackGesture.h"

#include <string>

#include "web/bridge/JsPage.h"

namespace web {
namespace {

using emscripten::val;

// Marks the history entries this pushes; a reload keeps them.
constexpr char kMark[] = "film-tahmin-game";

bool Ours(const val& state) {
  return state.strictlyEquals(val(kMark));
}

val History() { return page::Window()["history"]; }

}  // namespace

BackGesture::BackGesture(Game game)
    : game_(std::move(game)),
      held_(Ours(History()["state"])),
      pop_state_(page::Window(), "popstate", [this](val event) { OnPopState(event); }) {}

void BackGesture::Follow() {
  if (game_.on_show()) {
    if (!held_ && !game_.paused()) Hold();
    return;
  }
  if (!held_) return;
  held_ = false;
  ++own_pops_;
  History().call<void>("back");
}

void BackGesture::OnPopState(const val& event) {
  held_ = Ours(event["state"]);
  if (held_) return;  // forward onto our entry
  if (own_pops_ > 0) {
    --own_pops_;
    return;
  }
  if (!game_.on_show() || game_.pause_turn()) return;
  if (game_.paused()) {
    History().call<void>("back");
  } else {
    Hold();
  }
}

void BackGesture::Hold() {
  History().call<void>("pushState", std::string(kMark), std::string());
  held_ = true;
}

}  // namespace web
