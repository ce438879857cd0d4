#include "web/Fetch.h"

#include "web/JsText.h"

namespace web {

using emscripten::val;

void Fetch(Promises& promises, const std::string& url, Body body, BodyHandler on_body) {
  const char* reader = body == Body::kJson ? "json" : "arrayBuffer";
  promises.Then(val::global("fetch")(TextToJs(url)), [&promises, reader, on_body](val response) {
    if (!response["ok"].as<bool>()) return;
    const std::string from = TextFromJs(response["url"]);
    promises.Then(response.call<val>(reader), [on_body, from](val read) { on_body(read, from); });
  });
}

}  // namespace web
