/*
 * Listens on the document for the load and error events of the pictures in it and calls the
 * handler at the first one that concerns a sprite picture, ignoring all later ones.
 */
#include "web/stage/DomFirstPicture.h"

#include "web/bridge/JsPage.h"
#include "web/stage/DomReach.h"

namespace web {

using emscripten::val;
using Phase = JsEventListener::Phase;

DomFirstPicture::DomFirstPicture(TaskHandler on_arrived)
    : on_arrived_(std::move(on_arrived)),
      loads_(js::Document(), "load", [this](val event) { OnLoadEnd(event); },
             Phase::kCapture),
      errors_(js::Document(), "error", [this](val event) { OnLoadEnd(event); },
              Phase::kCapture) {}

void DomFirstPicture::OnLoadEnd(const val& event) {
  if (arrived_ || reach::Around(event, "img[data-sprite]").isNull()) return;
  // Set before the call, so an event that arrives during the handler cannot run it twice.
  arrived_ = true;
  on_arrived_();
}

}  // namespace web
