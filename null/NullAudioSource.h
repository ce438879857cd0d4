#pragma once

#include "platform/Audio.h"

namespace null {

// Plays nothing, and so has nothing to stop.
class NullAudioSource final : public platform::AudioSource {
 public:
  void PlayOneShot(const platform::SoundClip*) override {}
  void Stop() override {}
};

}  // namespace null
