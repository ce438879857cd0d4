#pragma once

#include <string>

#include <emscripten/val.h>

#include "web/bridge/JsPromises.h"

namespace web {

// Fetches one of the game's own files and reads it as an ArrayBuffer, which on_bytes
// gets. No network, an error status or an unreadable body give nothing. (A creative
// from the ad server is read within limits instead: AdBoundedFetch.)
using BytesHandler = JsHandler;
void FetchBytes(JsPromises& promises, const std::string& url, BytesHandler on_bytes);

}  // namespace web
