#include "web/stage/DomPicturePreload.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

DomPicturePreload::DomPicturePreload() : ignore_([](val) {}) {}

// One idle wait at a time: a tap that draws again only changes what it will fetch.
void DomPicturePreload::Load(const val& url) {
  next_ = url;
  if (!when_idle_) when_idle_.emplace([this] { Start(); });
}

void DomPicturePreload::Start() {
  image_ = js::Global("Image").new_();
  image_.set("src", next_);
  image_.call<val>("decode").call<void>("catch", ignore_.Function());
  when_idle_.reset();
}

}  // namespace web
