#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <emscripten/val.h>

#include "web/EventListener.h"
#include "web/Promises.h"
#include "web/WebSoundClip.h"

namespace web {

// The page's one AudioContext. Browsers start it suspended until the player touches
// the page, so the first gesture resumes it; clips are fetched once and kept.
class WebAudio {
 public:
  WebAudio();

  bool Available() const { return !context_.isUndefined(); }
  const emscripten::val& Context() const { return context_; }
  const WebSoundClip* Clip(const std::string& url);

 private:
  void Resume();

  emscripten::val context_;
  std::map<std::string, std::unique_ptr<WebSoundClip>> clips_;
  std::vector<std::unique_ptr<EventListener>> gestures_;
  Promises promises_;
};

}  // namespace web
