#include "web/interstitial/AdAddress.h"

#include "web/bridge/JsAttempt.h"
#include "web/bridge/JsText.h"

namespace web {
namespace {

std::optional<emscripten::val> NewUrl(const std::string& address, const std::string& base) {
  return AttemptNew(emscripten::val::global("URL"), TextToJs(address), TextToJs(base));
}

std::string Origin(const std::string& address) {
  const auto url = NewUrl(address, address);
  return url ? TextFromJs((*url)["origin"]) : "";
}

}  // namespace

std::string AdAddress(const std::string& address, const std::string& base, Schemes schemes) {
  if (address.empty()) return "";
  const auto url = AttemptNew(emscripten::val::global("URL"), address, base);
  if (!url) return "";
  const std::string protocol = TextFromJs((*url)["protocol"]);
  const bool allowed = protocol == "https:" ||
                       (protocol == "http:" && schemes == Schemes::kHttpsOrSameOrigin &&
                        TextFromJs((*url)["origin"]) == Origin(base));
  return allowed ? TextFromJs((*url)["href"]) : "";
}

}  // namespace web
