#include "web/WebAddress.h"

#include "web/JsAttempt.h"
#include "web/JsText.h"

namespace web {
namespace {

std::string Origin(const std::string& address) {
  const auto url = AttemptNewUrl(address, address);
  return url ? TextFromJs((*url)["origin"]) : "";
}

}  // namespace

std::string WebAddress(const std::string& address, const std::string& base, Schemes schemes) {
  if (address.empty()) return "";
  const auto url = AttemptNewUrl(address, base);
  if (!url) return "";
  const std::string protocol = TextFromJs((*url)["protocol"]);
  const bool allowed = protocol == "https:" ||
                       (protocol == "http:" && schemes == Schemes::kHttpsOrSameOrigin &&
                        TextFromJs((*url)["origin"]) == Origin(base));
  return allowed ? TextFromJs((*url)["href"]) : "";
}

}  // namespace web
