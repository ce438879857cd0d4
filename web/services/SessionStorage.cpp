/*
 * Passes a write to the tab's storage and returns whether it was kept. Only the first refusal is
 * logged; later ones show in the result alone.
 */
#include "web/services/SessionStorage.h"

#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"

namespace web {

bool SessionStorage::Write(std::string_view key, std::string_view value) {
  const JsOutcome outcome = storage_.Set(key, value);
  if (!outcome.ok() && !told_) {
    told_ = true;
    js::Console().call<void>(
        "warn", TextToJs("Film Tahmin: the tab's storage refused to keep the game (" +
                         outcome.why + "); play goes on without it"));
  }
  return outcome.ok();
}

}  // namespace web
