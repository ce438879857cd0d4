#include "web/ConsoleDiagnostics.h"

#include "web/JsText.h"
#include "web/Page.h"

namespace web {

void ConsoleDiagnostics::Report(const engine::Fault& fault) {
  page::Console().call<void>("error", TextToJs("Film Tahmin: " + engine::Describe(fault)));
}

}  // namespace web
