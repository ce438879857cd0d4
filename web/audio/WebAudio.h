#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <emscripten/val.h>

#include "web/bridge/JsEventListener.h"
#include "web/bridge/JsPromises.h"
#include "web/audio/WebSoundClip.h"

namespace web {

class WebAudioSource;

// The page's sound. Browsers keep audio silent until the player first touches the page
// or presses a key, and making the AudioContext is slow, so it is made at that first
// gesture; from then on a clip plays when asked, if it has decoded. Clips are fetched
// once LoadClips() is called (when the menu is usable, so they do not compete with the
// first paint; at the first gesture at the latest) and decoded in an
// OfflineAudioContext, which needs no gesture; a clip met after that loads at once.
// What a source asks to play before the first gesture waits until the first tap has
// been handled (and for the clip's decoding), and then plays unless that tap stopped
// the source or dropped it: the menu's music, asked for at its start, starts at the
// first tap that leaves the menu on show with its sound on.
class WebAudio {
 public:
  WebAudio();

  bool Available() const { return available_; }
  // The AudioContext, undefined until the first gesture.
  const emscripten::val& Context() const { return context_; }
  // The clip an <audio> of the layout names: its data-src, with its data-vibrate;
  // nullptr when it names none.
  const WebSoundClip* Clip(const emscripten::val& audio_element);
  void LoadClips();

  void PlayAfterFirstTap(WebAudioSource& source, const WebSoundClip& clip);
  void Forget(const WebAudioSource& source);

 private:
  struct Waiting {
    WebAudioSource* source;
    const WebSoundClip* clip;
  };

  void Wake();
  void OnTapHandled();
  bool Running() const;
  void GiveUp();
  void Load(WebSoundClip& clip);
  void PlayWaiting();
  void DropListenersOnceRunning();

  bool available_;
  bool loading_ = false;
  bool tapped_ = false;  // the first tap has been handled: what waited may play
  emscripten::val context_ = emscripten::val::undefined();
  emscripten::val decoder_ = emscripten::val::undefined();
  std::map<std::string, std::unique_ptr<WebSoundClip>> clips_;
  std::vector<Waiting> waiting_;
  std::vector<std::unique_ptr<JsEventListener>> listeners_;
  JsPromises promises_;
};

}  // namespace web
