#pragma once

namespace platform {

// A sound asset of the layout.
class SoundClip {
 public:
  virtual ~SoundClip() = default;
};

// The audio source of a controller's own screen object.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Plays the clip once, over whatever already plays.
  virtual void PlayOneShot(const SoundClip* clip) = 0;
  // Silences everything playing on this source.
  virtual void Stop() = 0;
};

}  // namespace platform
