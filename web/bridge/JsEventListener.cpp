#include "web/bridge/JsEventListener.h"

#include <utility>

namespace web {

JsEventListener::JsEventListener(emscripten::val target, std::string type,
                             JsCallback::Handler handler, Phase phase)
    : target_(std::move(target)),
      type_(std::move(type)),
      capture_(phase == Phase::kCapture),
      callback_(std::move(handler)) {
  target_.call<void>("addEventListener", type_, callback_.Function(), capture_);
}

JsEventListener::~JsEventListener() {
  target_.call<void>("removeEventListener", type_, callback_.Function(), capture_);
}

}  // namespace web
