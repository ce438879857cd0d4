#include "web/interstitial/AdAddress.h"

#include "web/bridge/JsAttempt.h"
#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"

namespace web {
namespace {

using emscripten::val;

// new URL(address, base) throws for a malformed address.
std::optional<val> NewUrl(const std::string& address, const std::string& base) {
  return AttemptNew(js::Global("URL"), TextToJs(address), TextToJs(base));
}

bool SameOrigin(const val& url, const std::string& base) {
  const auto base_url = NewUrl(base, base);
  return base_url && url["origin"].strictlyEquals((*base_url)["origin"]);
}

}  // namespace

std::optional<std::string> AdAddress(const std::string& address, const std::string& base,
                                     Schemes schemes) {
  if (address.empty()) return std::nullopt;
  const auto url = NewUrl(address, base);
  if (!url) return std::nullopt;
  const val protocol = (*url)["protocol"];
  const bool allowed = protocol.strictlyEquals(val("https:")) ||
                       (protocol.strictlyEquals(val("http:")) &&
                        schemes == Schemes::kHttpsOrSameOrigin && SameOrigin(*url, base));
  if (!allowed) return std::nullopt;
  return TextFromJs((*url)["href"]);
}

}  // namespace web
