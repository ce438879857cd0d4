#include "web/WebAddress.h"

#include "web/JsAttempt.h"

namespace web {

std::string WebAddress(const std::string& address, const std::string& base, Schemes schemes) {
  if (address.empty()) return "";
  const auto url = AttemptNew(emscripten::val::global("URL"), address, base);
  if (!url) return "";
  const std::string protocol = (*url)["protocol"].as<std::string>();
  const bool allowed =
      protocol == "https:" || (protocol == "http:" && schemes == Schemes::kHttpOrHttps);
  return allowed ? (*url)["href"].as<std::string>() : "";
}

}  // namespace web
