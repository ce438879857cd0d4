#include "web/audio/WebAudioSource.h"

#include <algorithm>

#include "web/page/Vibration.h"

namespace web {

using emscripten::val;

WebAudioSource::~WebAudioSource() { audio_.Forget(*this); }

void WebAudioSource::PlayOneShot(const platform::SoundClip* clip) {
  const auto* sound = static_cast<const WebSoundClip*>(clip);
  if (sound == nullptr) return;
  Vibrate(sound->VibrationMs());
  if (!audio_.Available()) return;
  if (!audio_.Unlocked()) {
    audio_.PlayAfterFirstTap(*this, *sound);
  } else if (!sound->Buffer().isUndefined()) {
    Start(*sound);
  } else {
    audio_.Fetch(*sound);  // its first use: it plays the next time
  }
}

void WebAudioSource::Stop() {
  audio_.Forget(*this);
  for (auto& playing : playing_) playing.node.call<void>("stop");
  playing_.clear();
}

void WebAudioSource::Start(const WebSoundClip& clip) {
  const val& context = audio_.Context();
  if (gain_.isUndefined()) {
    gain_ = context.call<val>("createGain");
    gain_.call<void>("connect", context["destination"]);
  }
  ForgetEnded();
  val node = context.call<val>("createBufferSource");
  node.set("buffer", clip.Buffer());
  node.call<void>("connect", gain_);
  node.call<void>("start");
  const double ends_at = context["currentTime"].as<double>() + clip.Buffer()["duration"].as<double>();
  playing_.push_back({std::move(node), ends_at});
}

void WebAudioSource::ForgetEnded() {
  const double now = audio_.Context()["currentTime"].as<double>();
  std::erase_if(playing_, [now](const Playing& playing) { return playing.ends_at < now; });
}

}  // namespace web
