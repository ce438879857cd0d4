#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <emscripten/val.h>

#include "web/bridge/JsCallback.h"
#include "web/audio/WebSoundClip.h"

namespace web {

class WebAudioSource;

// The page's sound. Browsers keep audio silent until the player first touches the page
// or presses a key, and making the AudioContext is slow, so it is made at the first
// tap; from then on a clip plays when asked, if it has decoded. Every tap unlocks the
// audio before its operation runs: the first makes the context, each later one
// resumes it if the system suspended or interrupted it meanwhile (a call, an alarm).
// Clips are fetched once LoadClips() is called (when the menu is usable, so they do
// not compete with the first paint; at the first tap at the latest) and decoded in an
// OfflineAudioContext, which needs no gesture; a clip met after that loads at once.
// What a source asks to play before the first tap waits until that tap has been
// handled (and for the clip's decoding), and then plays unless that tap stopped the
// source or dropped it: the menu's music, asked for at its start, starts at the first
// tap that leaves the menu on show with its sound on.
class WebAudio {
 public:
  WebAudio();

  bool Available() const { return state_ != State::kSilent; }
  // The AudioContext, undefined until the first tap.
  const emscripten::val& Context() const { return context_; }
  // The clip an <audio> of the layout names: its data-src, with its data-vibrate;
  // nullptr when it names none.
  const WebSoundClip* Clip(const emscripten::val& audio_element);
  void LoadClips();
  // A tap's first step, in the player's gesture: makes the audio or resumes it.
  void Unlock();

  void PlayAfterFirstTap(WebAudioSource& source, const WebSoundClip& clip);
  void Forget(const WebAudioSource& source);

 private:
  enum class State {
    kSilent,     // no Web Audio, or the browser refused it: nothing plays
    kLocked,     // no tap yet, and the clips not asked for
    kLoading,    // no tap yet; the clips load
    kUnlocked,   // the first tap made the context; the clips load or have loaded
  };
  struct Waiting {
    WebAudioSource* source;
    const WebSoundClip* clip;
  };

  bool Running() const;
  void GiveUp();
  void Load(WebSoundClip& clip);
  void PlayWaiting();

  State state_;
  emscripten::val context_ = emscripten::val::undefined();
  emscripten::val decoder_ = emscripten::val::undefined();
  std::map<std::string, std::unique_ptr<WebSoundClip>> clips_;
  std::vector<Waiting> waiting_;
  JsCallback resumed_;  // one for every resume, so that a resume left pending holds nothing
};

}  // namespace web
