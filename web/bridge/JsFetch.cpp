#include "web/bridge/JsFetch.h"

#include "web/bridge/JsPage.h"

#include "web/bridge/JsText.h"

namespace web {

using emscripten::val;

void FetchBytes(JsPromises& promises, const std::string& url, BytesHandler on_bytes) {
  promises.Then(js::Global("fetch")(TextToJs(url)), [&promises, on_bytes](val response) {
    if (!response["ok"].as<bool>()) return;
    promises.Then(response.call<val>("arrayBuffer"), on_bytes);
  });
}

}  // namespace web
