#pragma once

#include <emscripten/val.h>

#include "web/bridge/JsMutationObserver.h"

namespace web {

// What the layout asks to be said or felt as it changes, for players who do not watch
// the screen. The live region [data-announcements] (polite, so it waits for what the
// screen reader is saying) says:
// - the text of a [data-announce] element when it comes on show (the time-up);
// - the text of a [data-announce-count="N"] label when it changes to a count from N
//   down to 1 (the clock's last seconds), so the rest of the count stays quiet.
// A [data-vibrate-on-show="ms"] element buzzes the phone when it comes on show (a clip
// that buzzes each time it plays says so itself: WebSoundClip).
class LayoutCues {
 public:
  LayoutCues();

 private:
  void OnRecords(const emscripten::val& records);
  void CameOnShow(const emscripten::val& element);
  void Changed(const emscripten::val& label);
  void Announce(const emscripten::val& text);

  emscripten::val region_;
  JsMutationObserver changes_;
};

}  // namespace web
