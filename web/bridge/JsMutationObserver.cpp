#include "web/bridge/JsMutationObserver.h"

extern "C" emscripten::EM_VAL web_new_mutation_observer(emscripten::EM_VAL callback);

namespace web {

using emscripten::val;

JsMutationObserver::JsMutationObserver(JsCallback::Handler on_records)
    : callback_(std::move(on_records)),
      observer_(val::take_ownership(web_new_mutation_observer(callback_.Function().as_handle()))) {}

void JsMutationObserver::Observe(const val& target, const val& options) {
  observer_.call<void>("observe", target, options);
}

JsMutationObserver::~JsMutationObserver() { observer_.call<void>("disconnect"); }

}  // namespace web
