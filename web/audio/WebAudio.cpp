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
  return !page::Global("AudioContext").isUndefined() &&
         !page::Global("OfflineAudioContext").isUndefined();
}

// The rate most phones play at; a clip decoded at another rate is resampled as it plays.
constexpr int kDecodeRate = 48000;

}  // namespace

// Each gesture may unlock the audio, in the capture phase so the context is there for
// what the gesture's tap plays. The window hears a click last, after the page's own
// handler ran the tap's operation.
WebAudio::WebAudio() : available_(HasWebAudio()) {
  if (!available_) return;
  const val document = page::Document();
  for (const char* type : {"pointerup", "touchend", "keydown"}) {
    listeners_.push_back(std::make_unique<JsEventListener>(
        document, type, [this](val) { Wake(); }, JsEventListener::Phase::kCapture));
  }
  listeners_.push_back(
      std::make_unique<JsEventListener>(page::Window(), "click", [this](val) { OnTapHandled(); }));
}

const WebSoundClip* WebAudio::Clip(const val& audio_element) {
  const std::string url = AttributeText(audio_element, "data-src");
  if (url.empty()) return nullptr;
  auto& clip = clips_[url];
  if (!clip) {
    clip = std::make_unique<WebSoundClip>(url, VibrationOf(audio_element, "data-vibrate"));
    if (loading_) Load(*clip);
  }
  return clip.get();
}

void WebAudio::LoadClips() {
  if (!available_ || loading_) return;
  loading_ = true;
  const auto decoder = AttemptNew(page::Global("OfflineAudioContext"), 1, 1, kDecodeRate);
  if (!decoder) return GiveUp();
  decoder_ = *decoder;
  for (auto& [url, clip] : clips_) Load(*clip);
}

void WebAudio::PlayAfterFirstTap(WebAudioSource& source, const WebSoundClip& clip) {
  waiting_.push_back({&source, &clip});
}

void WebAudio::Forget(const WebAudioSource& source) {
  std::erase_if(waiting_, [&](const Waiting& waiting) { return waiting.source == &source; });
}

void WebAudio::Wake() {
  if (!available_) return;
  if (context_.isUndefined()) {
    const auto context = AttemptNew(page::Global("AudioContext"));
    if (!context) return GiveUp();
    context_ = *context;
    LoadClips();
  }
  if (!Running()) {
    promises_.Then(context_.call<val>("resume"), [this](val) { DropListenersOnceRunning(); });
  }
}

bool WebAudio::Running() const { return context_["state"].strictlyEquals(val("running")); }

void WebAudio::OnTapHandled() {
  Wake();
  if (!available_) return;
  tapped_ = true;
  PlayWaiting();
  DropListenersOnceRunning();
}

// Browsers may refuse a context by throwing (too many open, audio not allowed): the
// game then plays silently, as without Web Audio. The gesture listeners stay (one of
// them may be running) and do nothing from now on.
void WebAudio::GiveUp() {
  available_ = false;
  waiting_.clear();
}

void WebAudio::Load(WebSoundClip& clip) {
  clip.Load(decoder_, [this] { PlayWaiting(); });
}

void WebAudio::PlayWaiting() {
  if (!tapped_) return;
  std::vector<Waiting> ready;
  std::erase_if(waiting_, [&](const Waiting& waiting) {
    const bool decoded = !waiting.clip->Buffer().isUndefined();
    if (decoded) ready.push_back(waiting);
    return decoded;
  });
  for (const Waiting& waiting : ready) waiting.source->Start(*waiting.clip);
}

void WebAudio::DropListenersOnceRunning() {
  if (tapped_ && Running()) listeners_.clear();
}

}  // namespace web
