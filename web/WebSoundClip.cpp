#include "web/WebSoundClip.h"

namespace web {

WebSoundClip::WebSoundClip(emscripten::val context, const std::string& url)
    : context_(std::move(context)),
      on_response_([this](emscripten::val response) { OnResponse(std::move(response)); }),
      on_bytes_([this](emscripten::val bytes) {
        Then(context_.call<emscripten::val>("decodeAudioData", bytes), on_decoded_,
             on_failure_);
      }),
      on_decoded_([this](emscripten::val buffer) { buffer_ = std::move(buffer); }),
      on_failure_([](emscripten::val) {}) {
  if (context_.isUndefined()) return;  // no Web Audio: a clip that never plays
  Then(emscripten::val::global("fetch")(url), on_response_, on_failure_);
}

void WebSoundClip::OnResponse(emscripten::val response) {
  if (!response["ok"].as<bool>()) return;
  Then(response.call<emscripten::val>("arrayBuffer"), on_bytes_, on_failure_);
}

}  // namespace web
