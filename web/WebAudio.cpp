#include "web/WebAudio.h"

#include "web/JsAttempt.h"
#include "web/JsText.h"
#include "web/Page.h"

namespace web {
namespace {

using emscripten::val;

// Browsers may refuse a context by throwing (too many open, audio not allowed): the
// game then plays silently, as without Web Audio.
val NewContext() {
  const val constructor = val::global("AudioContext");
  if (constructor.isUndefined()) return val::undefined();
  const auto context = AttemptNew(constructor);
  return context ? *context : val::undefined();
}

}  // namespace

WebAudio::WebAudio() : context_(NewContext()) {
  if (!Available()) return;
  const val document = page::Document();
  for (const char* type : {"pointerup", "touchend", "keydown", "click"}) {
    gestures_.push_back(
        std::make_unique<EventListener>(document, type, [this](val) { Resume(); }));
  }
}

const WebSoundClip* WebAudio::Clip(const std::string& url) {
  auto& clip = clips_[url];
  if (!clip) clip = std::make_unique<WebSoundClip>(context_, url);
  return clip.get();
}

void WebAudio::Resume() {
  if (TextFromJs(context_["state"]) == "running") {
    gestures_.clear();
    return;
  }
  promises_.Then(context_.call<val>("resume"), [this](val) { gestures_.clear(); });
}

}  // namespace web
