#pragma once

#include <functional>
#include <string>

#include <emscripten/val.h>

#include "web/Promises.h"

namespace web {

enum class Body { kJson, kBytes };

// Fetches `url` and reads its body: on_body gets it, with the address it came from
// after any redirect. No network, an error status or an unreadable body give nothing.
using BodyHandler = std::function<void(emscripten::val body, const std::string& from)>;
void Fetch(Promises& promises, const std::string& url, Body body, BodyHandler on_body);

}  // namespace web
