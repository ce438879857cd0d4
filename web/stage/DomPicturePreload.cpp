#include "web/stage/DomPicturePreload.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

DomPicturePreload::DomPicturePreload() : ignore_([](val) {}) {}

void DomPicturePreload::Load(const val& url) {
  when_idle_.emplace([this, url] { Start(url); });
}

void DomPicturePreload::Start(const val& url) {
  image_ = page::Global("Image").new_();
  image_.set("src", url);
  image_.call<val>("decode").call<void>("catch", ignore_.Function());
}

}  // namespace web
