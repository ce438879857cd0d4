#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <emscripten/val.h>

#include "platform/Audio.h"
#include "web/EventListener.h"
#include "web/WebSoundClip.h"

namespace web {

// The page's one AudioContext. Browsers start it suspended until the player touches
// the page, so the first gesture resumes it; clips are fetched once and kept.
class WebAudio {
 public:
  WebAudio();

  bool Available() const { return !context_.isUndefined(); }
  const emscripten::val& Context() const { return context_; }
  // nullptr where the browser has no Web Audio.
  const WebSoundClip* Clip(const std::string& url);

 private:
  void Resume();

  emscripten::val context_;
  std::map<std::string, std::unique_ptr<WebSoundClip>> clips_;
  std::vector<std::unique_ptr<EventListener>> gestures_;
  JsCallback on_resumed_;
  JsCallback on_refused_;
};

// One screen's audio source: its own gain node, over which every clip starts a new
// buffer source, so clips overlap; Stop() stops every one of them.
class WebAudioSource final : public platform::AudioSource {
 public:
  explicit WebAudioSource(WebAudio& audio);

  void PlayOneShot(const platform::SoundClip* clip) override;
  void Stop() override;

 private:
  struct Playing {
    emscripten::val node;
    double ends_at;
  };

  void ForgetEnded();

  WebAudio& audio_;
  emscripten::val gain_ = emscripten::val::undefined();
  std::vector<Playing> playing_;
};

}  // namespace web
