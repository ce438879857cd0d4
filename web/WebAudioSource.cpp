#include "web/WebAudioSource.h"

#include <algorithm>

namespace web {

using emscripten::val;

WebAudioSource::WebAudioSource(WebAudio& audio) : audio_(audio) {
  if (!audio_.Available()) return;
  gain_ = audio_.Context().call<val>("createGain");
  gain_.call<void>("connect", audio_.Context()["destination"]);
}

void WebAudioSource::PlayOneShot(const platform::SoundClip* clip) {
  const auto* sound = static_cast<const WebSoundClip*>(clip);
  if (sound == nullptr || sound->Buffer().isUndefined()) return;
  ForgetEnded();
  const val& context = audio_.Context();
  val node = context.call<val>("createBufferSource");
  node.set("buffer", sound->Buffer());
  node.call<void>("connect", gain_);
  node.call<void>("start");
  const double ends_at =
      context["currentTime"].as<double>() + sound->Buffer()["duration"].as<double>();
  playing_.push_back({std::move(node), ends_at});
}

void WebAudioSource::Stop() {
  for (auto& playing : playing_) playing.node.call<void>("stop");
  playing_.clear();
}

void WebAudioSource::ForgetEnded() {
  const double now = audio_.Context()["currentTime"].as<double>();
  std::erase_if(playing_, [now](const Playing& playing) { return playing.ends_at < now; });
}

}  // namespace web
