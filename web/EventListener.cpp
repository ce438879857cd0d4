#include "web/EventListener.h"

#include <utility>

namespace web {

EventListener::EventListener(emscripten::val target, std::string type,
                             JsCallback::Handler handler)
    : target_(std::move(target)), type_(std::move(type)), callback_(std::move(handler)) {
  target_.call<void>("addEventListener", type_, callback_.Function());
}

EventListener::~EventListener() {
  target_.call<void>("removeEventListener", type_, callback_.Function());
}

}  // namespace web
