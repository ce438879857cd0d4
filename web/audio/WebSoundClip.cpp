#include "web/audio/WebSoundClip.h"

#include "web/bridge/JsFetch.h"

namespace web {

using emscripten::val;

void WebSoundClip::Load(const val& decoder, TaskHandler on_decoded) {
  if (loading_) return;
  loading_ = true;
  FetchBytes(promises_, url_, [this, decoder, on_decoded](val bytes) {
    promises_.Then(decoder.call<val>("decodeAudioData", bytes), [this, on_decoded](val buffer) {
      buffer_ = std::move(buffer);
      on_decoded();
    });
  });
}

}  // namespace web
