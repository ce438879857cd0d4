/*
 * Makes the observer around callback_, which must be built first, and disconnects it while
 * callback_ still lives.
 */
#include "web/bridge/JsObserver.h"

namespace web {

JsObserver::JsObserver(Make make, JsCallback::Handler on_entries)
    : callback_(std::move(on_entries)),
      observer_(emscripten::val::take_ownership(make(callback_.Function().as_handle()))) {}

JsObserver::~JsObserver() { observer_.call<void>("disconnect"); }

}  // namespace web
