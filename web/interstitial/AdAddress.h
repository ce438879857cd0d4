#pragma once

#include <optional>
#include <string>

namespace web {

// kHttpsOrSameOrigin: https anywhere, or http on the origin of `base` itself.
enum class Schemes { kHttpsOrSameOrigin, kHttpsOnly };

// The absolute form of `address` read against `base`, when it is a web address of the
// allowed schemes; nullopt for an empty one, a malformed one or any other scheme
// (javascript:, data:, file:). Every address from outside passes through here.
std::optional<std::string> AdAddress(const std::string& address, const std::string& base,
                                     Schemes schemes);

}  // namespace web
