#pragma once

#include <vector>

#include <emscripten/val.h>

#include "platform/Audio.h"
#include "web/audio/WebAudio.h"

namespace web {

// One screen's audio source: its own gain node, over which every clip starts a new
// buffer source, so clips overlap; Stop() stops every one of them, and drops what was
// waiting for the first tap. A clip that has not decoded by the time it is asked for is
// skipped, except before the first tap (WebAudio).
class WebAudioSource final : public platform::AudioSource {
 public:
  explicit WebAudioSource(WebAudio& audio) : audio_(audio) {}
  ~WebAudioSource() override;
  WebAudioSource(const WebAudioSource&) = delete;
  WebAudioSource& operator=(const WebAudioSource&) = delete;

  void PlayOneShot(const platform::SoundClip* clip) override;
  void Stop() override;

  // Plays a decoded clip now; for WebAudio, when a clip that waited may play.
  void Start(const WebSoundClip& clip);

 private:
  struct Playing {
    emscripten::val node;
    double ends_at;
  };

  void ForgetEnded();

  WebAudio& audio_;
  emscripten::val gain_ = emscripten::val::undefined();
  std::vector<Playing> playing_;
};

}  // namespace web
