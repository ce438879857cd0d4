#pragma once

#include <string>

namespace web {

enum class Schemes { kHttpOrHttps, kHttpsOnly };

// The absolute form of `address` read against `base`, when it is a web address of the
// allowed schemes; "" for an empty one, a malformed one or any other scheme
// (javascript:, data:, file:). Every address from outside passes through here.
std::string WebAddress(const std::string& address, const std::string& base, Schemes schemes);

}  // namespace web
