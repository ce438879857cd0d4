#include "web/bridge/JsPromises.h"

namespace web {

// Each callback drops the pair it belongs to; JsCallback::Dispatch runs a copy of the
// handler, so that is safe while it runs.
void JsPromises::Then(const emscripten::val& promise, Handler on_value, Handler on_rejection) {
  const std::uint32_t key = next_key_++;
  const auto [entry, added] = waiting_.try_emplace(
      key,
      [this, key, on_value = std::move(on_value)](emscripten::val value) {
        waiting_.erase(key);
        on_value(std::move(value));
      },
      [this, key, on_rejection = std::move(on_rejection)](emscripten::val reason) {
        waiting_.erase(key);
        if (on_rejection) on_rejection(std::move(reason));
      });
  promise.call<void>("then", entry->second.fulfilled.Function(), entry->second.rejected.Function());
}

}  // namespace web
