#include "web/WebAudio.h"

#include "web/JsText.h"
#include "web/Page.h"

namespace web {
namespace {

using emscripten::val;

val NewContext() {
  const val constructor = val::global("AudioContext");
  return constructor.isUndefined() ? val::undefined() : constructor.new_();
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
