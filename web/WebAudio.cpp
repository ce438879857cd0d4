#include "web/WebAudio.h"

#include <algorithm>

namespace web {
namespace {

using emscripten::val;

val NewContext() {
  const val constructor = val::global("AudioContext");
  return constructor.isUndefined() ? val::undefined() : constructor.new_();
}

}  // namespace

WebAudio::WebAudio()
    : context_(NewContext()),
      on_resumed_([this](val) { gestures_.clear(); }),
      on_refused_([](val) {}) {
  if (!Available()) return;
  const val document = val::global("document");
  for (const char* type : {"pointerup", "touchend", "keydown", "click"}) {
    gestures_.push_back(
        std::make_unique<EventListener>(document, type, [this](val) { Resume(); }));
  }
}

const WebSoundClip* WebAudio::Clip(const std::string& url) {
  if (!Available()) return nullptr;
  auto& clip = clips_[url];
  if (!clip) clip = std::make_unique<WebSoundClip>(context_, url);
  return clip.get();
}

void WebAudio::Resume() {
  if (context_["state"].as<std::string>() == "running") {
    gestures_.clear();
    return;
  }
  Then(context_.call<val>("resume"), on_resumed_, on_refused_);
}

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
