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
// touch (Prepare(): while the finger is down, before the tap it makes; at the tap at the
// latest), where it may wait suspended; every tap resumes it in the player's gesture
// where it does not run: the first, and any after the system suspended or interrupted
// it (a call, an alarm). A clip is fetched and decoded once asked for (Fetch(), at its
// first use at the latest), in an OfflineAudioContext, which needs no gesture; one not
// decoded by the time it is asked for is skipped, except before the first tap: what a
// source asks to play then waits until that tap has been handled (and for the clip's
// decoding), and then plays unless that tap stopped the source or dropped it: the
// menu's music, asked for at its start, starts at the first tap that leaves the menu on
// show with its sound on.
class WebAudio {
 public:
  WebAudio();

  bool Available() const { return state_ != State::kSilent; }
  // Whether a tap has come, after which clips play when asked.
  bool Unlocked() const { return state_ == State::kUnlocked; }
  // The AudioContext, undefined until made.
  const emscripten::val& Context() const { return context_; }
  // The clip an <audio> of the layout names: its data-src, with its data-vibrate;
  // nullptr when it names none.
  const WebSoundClip* Clip(const emscripten::val& audio_element);
  // Makes the AudioContext, which runs from the first tap.
  void Prepare();
  // Fetches and decodes a clip (once); every clip known so far.
  void Fetch(const WebSoundClip& clip);
  void FetchAll();
  // Whether a source waits for the first tap to play the clip.
  bool Waits(const WebSoundClip& clip) const;
  // A tap's first step, in the player's gesture: resumes the audio where it does not run.
  void Unlock();

  void PlayAfterFirstTap(WebAudioSource& source, const WebSoundClip& clip);
  void Forget(const WebAudioSource& source);

 private:
  enum class State {
    kSilent,     // no Web Audio, or the browser refused it: nothing plays
    kLocked,     // no context yet
    kReady,      // the context made, no tap yet
    kUnlocked,   // a tap has come
  };
  struct Waiting {
    WebAudioSource* source;
    const WebSoundClip* clip;
  };

  bool Running() const;
  void GiveUp();
  void PlayWaiting();

  State state_;
  emscripten::val context_ = emscripten::val::undefined();
  emscripten::val decoder_ = emscripten::val::undefined();
  std::map<std::string, std::unique_ptr<WebSoundClip>> clips_;
  std::vector<Waiting> waiting_;
  JsCallback resumed_;  // one for every resume, so that a resume left pending holds nothing
};

}  // namespace web
