#pragma once

#include <string>

#include <emscripten/val.h>

#include "platform/Audio.h"
#include "web/Promises.h"

namespace web {

// One sound file, fetched and decoded by the page's audio context. Until it has
// decoded (or if it never does, or the browser has no Web Audio) it has no buffer and
// simply does not play.
class WebSoundClip final : public platform::SoundClip {
 public:
  WebSoundClip(emscripten::val context, const std::string& url);

  // The decoded AudioBuffer, or undefined.
  const emscripten::val& Buffer() const { return buffer_; }

 private:
  emscripten::val context_;
  emscripten::val buffer_ = emscripten::val::undefined();
  Promises promises_;
};

}  // namespace web
