#include "web/interstitial/AdBoundedFetch.h"

#include "web/bridge/JsNumber.h"
#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"

namespace web {
namespace {

using emscripten::val;

std::string Header(const val& response, const char* name) {
  const val value = response["headers"].call<val>("get", std::string(name));
  return value.isNull() ? "" : TextFromJs(value);
}

// A Content-Length over the limit; a missing or unreadable one (too long for 64 bits
// included) is left to the count of the bytes read.
bool SaysLonger(const std::string& length, std::size_t max_bytes) {
  const auto bytes = WholeDecimal<std::uint64_t>(length);
  return bytes && *bytes > max_bytes;
}

}  // namespace

AdBoundedFetch::AdBoundedFetch(const std::string& url, std::size_t max_bytes, BodyHandler on_body)
    : address_(url),
      max_bytes_(max_bytes),
      on_body_(std::move(on_body)),
      page_hide_(js::Window(), "pagehide", [this](val) { OnPageHide(); }),
      page_show_(js::Window(), "pageshow", [this](val event) { OnPageShow(event); }) {
  Begin();
}

AdBoundedFetch::~AdBoundedFetch() { abort_.call<void>("abort"); }

void AdBoundedFetch::Begin() {
  loading_ = true;
  read_ = 0;
  chunks_ = val::array();
  abort_ = js::Global("AbortController").new_();
  val options = val::object();
  options.set("signal", abort_["signal"]);
  // Firefox decides to keep the page before its pagehide, and keeps no page with a
  // request of its own in flight; a keepalive request is not the page's, so the abort
  // at pagehide is in time.
  options.set("keepalive", true);
  promises_.Then(js::Global("fetch")(TextToJs(address_), options),
                 [this](val response) { OnResponse(response); },
                 [this](val) { loading_ = false; });
}

void AdBoundedFetch::OnPageHide() {
  if (!loading_) return;
  left_loading_ = true;
  abort_.call<void>("abort");
}

// Only a page restored from the back-forward cache has persisted set; any other show
// is a new page.
void AdBoundedFetch::OnPageShow(const val& event) {
  if (!left_loading_ || !event["persisted"].as<bool>()) return;
  left_loading_ = false;
  Begin();
}

void AdBoundedFetch::OnResponse(const val& response) {
  if (!response["ok"].as<bool>() || SaysLonger(Header(response, "content-length"), max_bytes_)) {
    loading_ = false;
    abort_.call<void>("abort");
    return;
  }
  url_ = TextFromJs(response["url"]);
  type_ = Header(response, "content-type");
  const val body = response["body"];
  if (body.isNull()) {
    Finish();
    return;
  }
  reader_ = body.call<val>("getReader");
  ReadNext();
}

void AdBoundedFetch::ReadNext() {
  promises_.Then(reader_.call<val>("read"), [this](val chunk) { OnChunk(chunk); },
                 [this](val) { loading_ = false; });
}

void AdBoundedFetch::OnChunk(const val& chunk) {
  if (chunk["done"].as<bool>()) {
    Finish();
    return;
  }
  const val bytes = chunk["value"];
  read_ += bytes["byteLength"].as<std::size_t>();
  if (read_ > max_bytes_) {
    loading_ = false;
    abort_.call<void>("abort");
    return;
  }
  chunks_.call<void>("push", bytes);
  ReadNext();
}

void AdBoundedFetch::Finish() {
  loading_ = false;
  val options = val::object();
  options.set("type", TextToJs(type_));
  const val blob = js::Global("Blob").new_(chunks_, options);
  chunks_ = val::array();  // the Blob holds a copy
  on_body_({blob, url_, type_});
}

}  // namespace web
