#pragma once

#include <vector>

#include <emscripten/val.h>

#include "platform/Audio.h"
#include "web/WebAudio.h"

namespace web {

// One screen's audio source: its own gain node, over which every clip starts a new
// buffer source, so clips overlap; Stop() stops every one of them.
class WebAudioSource final : public platform::AudioSource {
 public:
  explicit WebAudioSource(WebAudio& audio);

  void PlayOneShot(const platform::SoundClip* clip) override;
  void Stop() override;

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
