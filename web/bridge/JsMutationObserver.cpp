#include "web/bridge/JsMutationObserver.h"

extern "C" emscripten::EM_VAL web_new_mutation_observer(emscripten::EM_VAL callback);

namespace web {

JsMutationObserver::JsMutationObserver(JsCallback::Handler on_records)
    : JsObserver(web_new_mutation_observer, std::move(on_records)) {}

void JsMutationObserver::Observe(const emscripten::val& target, const emscripten::val& options) {
  observer().call<void>("observe", target, options);
}

}  // namespace web
