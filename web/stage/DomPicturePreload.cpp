#include "web/stage/DomPicturePreload.h"

namespace web {

using emscripten::val;

DomPicturePreload::DomPicturePreload() : ignore_([](val) {}) {}

void DomPicturePreload::Load(const val& url) {
  when_idle_.emplace([this, url] { Start(url); });
}

void DomPicturePreload::Start(const val& url) {
  image_ = val::global("Image").new_();
  image_.set("src", url);
  image_.call<val>("decode").call<void>("catch", ignore_.Function());
}

}  // namespace web
