#include "web/services/ConsoleDiagnostics.h"

#include "web/bridge/JsText.h"
#include "web/bridge/JsPage.h"

namespace web {

void ConsoleDiagnostics::Report(const engine::Fault& fault) {
  js::Console().call<void>("error", TextToJs("Film Tahmin: " + engine::Describe(fault)));
}

}  // namespace web
