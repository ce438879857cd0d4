#include "web/WebSoundClip.h"

#include "web/Fetch.h"

namespace web {

using emscripten::val;

WebSoundClip::WebSoundClip(val context, const std::string& url) : context_(std::move(context)) {
  if (context_.isUndefined()) return;  // no Web Audio: a clip that never plays
  Fetch(promises_, url, Body::kBytes, [this](val bytes, const std::string&) {
    promises_.Then(context_.call<val>("decodeAudioData", bytes),
                   [this](val buffer) { buffer_ = std::move(buffer); });
  });
}

}  // namespace web
