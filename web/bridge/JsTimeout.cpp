#include "web/bridge/JsTimeout.h"

#include <algorithm>

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

JsTimeout::JsTimeout(TaskHandler handler)
    : handler_(std::move(handler)), callback_([this](val) {
        id_ = val::null();
        handler_();
      }) {}

JsTimeout::~JsTimeout() { Cancel(); }

// The extra argument gives the callback its one parameter. A wait of less than a
// millisecond (the rounding left of a wait that is over) takes one: a clock that moves
// only as far as its next timer, as a test's does, would otherwise fire it at the same
// moment again and again, the time never quite reached.
void JsTimeout::Start(double delay_ms) {
  Cancel();
  id_ = js::Window().call<val>("setTimeout", callback_.Function(), std::max(delay_ms, 1.0),
                                 val::undefined());
}

void JsTimeout::Cancel() {
  if (id_.isNull()) return;
  js::Window().call<void>("clearTimeout", id_);
  id_ = val::null();
}

}  // namespace web
