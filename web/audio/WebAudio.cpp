#include "web/audio/WebAudio.h"

#include <algorithm>

#include "web/bridge/JsAttempt.h"
#include "web/bridge/JsAttribute.h"
#include "web/bridge/JsPage.h"
#include "web/page/Vibration.h"
#include "web/audio/WebAudioSource.h"

namespace web {
namespace {

using emscripten::val;

bool HasWebAudio() {
  return !js::Global("AudioContext").isUndefined() &&
         !js::Global("OfflineAudioContext").isUndefined();
}

// The rate most phones play at; a clip decoded at another rate is resampled as it plays.
constexpr int kDecodeRate = 48000;

}  // namespace

WebAudio::WebAudio()
    : state_(HasWebAudio() ? State::kLocked : State::kSilent),
      resumed_([this](val) { PlayWaiting(); }) {}

const WebSoundClip* WebAudio::Clip(const val& audio_element) {
  const std::string url = AttributeText(audio_element, "data-src");
  if (url.empty()) return nullptr;
  auto& clip = clips_[url];
  if (!clip) clip = std::make_unique<WebSoundClip>(url, VibrationOf(audio_element, "data-vibrate"));
  return clip.get();
}

// Made outside a gesture, it waits suspended.
void WebAudio::Prepare() {
  if (state_ != State::kLocked) return;
  const auto context = AttemptNew(js::Global("AudioContext"));
  if (!context) return GiveUp();
  context_ = *context;
  state_ = State::kReady;
}

void WebAudio::Fetch(const WebSoundClip& clip) {
  if (state_ == State::kSilent) return;
  if (decoder_.isUndefined()) {
    const auto decoder = AttemptNew(js::Global("OfflineAudioContext"), 1, 1, kDecodeRate);
    if (!decoder) return GiveUp();
    decoder_ = *decoder;
  }
  clips_.at(clip.Url())->Load(decoder_, [this] { PlayWaiting(); });
}

void WebAudio::FetchAll() {
  for (const auto& [url, clip] : clips_) Fetch(*clip);
}

bool WebAudio::Waits(const WebSoundClip& clip) const {
  return std::any_of(waiting_.begin(), waiting_.end(),
                     [&](const Waiting& waiting) { return waiting.clip == &clip; });
}

// A promise settles only after the handler that made it has returned, so what waited
// for the first tap plays after that tap's operation, which may have stopped it. A
// refused resume plays it too, as the audio will once it runs; a resume the system
// keeps pending (while it holds the audio) is asked for again at the next tap.
void WebAudio::Unlock() {
  Prepare();
  if (state_ == State::kReady) {
    state_ = State::kUnlocked;
  } else if (state_ != State::kUnlocked || Running()) {
    return;
  }
  context_.call<val>("resume").call<void>("then", resumed_.Function(), resumed_.Function());
}

void WebAudio::PlayAfterFirstTap(WebAudioSource& source, const WebSoundClip& clip) {
  waiting_.push_back({&source, &clip});
}

void WebAudio::Forget(const WebAudioSource& source) {
  std::erase_if(waiting_, [&](const Waiting& waiting) { return waiting.source == &source; });
}

// Otherwise "suspended" (made outside a gesture, or stopped by the system) or, in
// WebKit, "interrupted" (a call or an alarm holds the audio).
bool WebAudio::Running() const { return context_["state"].strictlyEquals(val("running")); }

// Browsers may refuse a context by throwing (too many open, audio not allowed): the
// game then plays silently, as without Web Audio.
void WebAudio::GiveUp() {
  state_ = State::kSilent;
  waiting_.clear();
}

void WebAudio::PlayWaiting() {
  if (state_ != State::kUnlocked) return;
  std::vector<Waiting> ready;
  std::erase_if(waiting_, [&](const Waiting& waiting) {
    const bool decoded = !waiting.clip->Buffer().isUndefined();
    if (decoded) ready.push_back(waiting);
    return decoded;
  });
  for (const Waiting& waiting : ready) waiting.source->Start(*waiting.clip);
}

}  // namespace web
