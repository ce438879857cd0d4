#include "web/bridge/JsTimeout.h"

#include "web/bridge/JsPage.h"

namespace web {

using emscripten::val;

JsTimeout::JsTimeout(TaskHandler handler)
    : handler_(std::move(handler)), callback_([this](val) {
        id_ = val::null();
        handler_();
      }) {}

JsTimeout::~JsTimeout() { Cancel(); }

// The extra argument gives the callback its one parameter.
void JsTimeout::Start(double delay_ms) {
  Cancel();
  id_ = page::Window().call<val>("setTimeout", callback_.Function(), delay_ms, val::undefined());
}

void JsTimeout::Cancel() {
  if (id_.isNull()) return;
  page::Window().call<void>("clearTimeout", id_);
  id_ = val::null();
}

}  // namespace web
