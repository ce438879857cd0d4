#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"

namespace fakes {

// Logs what the players would hear, in order: "play <clip>" and "stop".
class FakeAudioSource final : public platform::AudioSource {
 public:
  void PlayOneShot(const platform::SoundClip* clip) override;
  void Stop() override { log_.emplace_back("stop"); }

  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

 private:
  std::vector<std::string> log_;
};

}  // namespace fakes
