#pragma once

#include <string>

#include <emscripten/val.h>

#include "platform/Audio.h"
#include "web/bridge/JsPromises.h"

namespace web {

// One sound file, fetched and decoded once. Until it has decoded (or if it never does)
// it has no buffer and simply does not play. Its layout may ask for a buzz of the phone
// each time it is played (a warning the players should feel as well as hear).
class WebSoundClip final : public platform::SoundClip {
 public:
  WebSoundClip(std::string url, int vibration_ms)
      : url_(std::move(url)), vibration_ms_(vibration_ms) {}

  // Fetches it and decodes it with `decoder` (an audio context), once; on_decoded runs
  // when it has a buffer.
  void Load(const emscripten::val& decoder, TaskHandler on_decoded);

  const std::string& Url() const { return url_; }
  // The decoded AudioBuffer, or undefined.
  const emscripten::val& Buffer() const { return buffer_; }
  int VibrationMs() const { return vibration_ms_; }

 private:
  std::string url_;
  int vibration_ms_;
  bool loading_ = false;
  emscripten::val buffer_ = emscripten::val::undefined();
  JsPromises promises_;
};

}  // namespace web
