#include "web/WebSoundClip.h"

#include "web/Fetch.h"

namespace web {

using emscripten::val;

void WebSoundClip::Load(const val& decoder, std::function<void()> on_decoded) {
  if (loading_) return;
  loading_ = true;
  Fetch(promises_, url_, Body::kBytes, [this, decoder, on_decoded](val bytes, const std::string&) {
    promises_.Then(decoder.call<val>("decodeAudioData", bytes), [this, on_decoded](val buffer) {
      buffer_ = std::move(buffer);
      on_decoded();
    });
  });
}

}  // namespace web
