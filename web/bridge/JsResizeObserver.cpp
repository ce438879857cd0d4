/*
 * Supplies JsObserver with the function that makes a ResizeObserver; with no options given,
 * Observe watches an element's content box.
 */
#include "web/bridge/JsResizeObserver.h"

extern "C" emscripten::EM_VAL web_new_resize_observer(emscripten::EM_VAL callback);

namespace web {

JsResizeObserver::JsResizeObserver(JsCallback::Handler on_entries)
    : JsObserver(web_new_resize_observer, std::move(on_entries)) {}

void JsResizeObserver::Observe(const emscripten::val& target) { observer().call<void>("observe", target); }

}  // namespace web
