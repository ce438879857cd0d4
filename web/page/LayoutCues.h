#pragma once

#include <vector>

#include <emscripten/val.h>

#include "web/bridge/JsMicrotask.h"
#include "web/stage/DomChanges.h"

namespace web {

// What the layout asks to be said or felt as it changes, for players who do not watch
// the screen. The live region [data-announcements] (polite, so it waits for what the
// screen reader is saying) says:
// - the text of a [data-announce] element when it comes on show (the time-up);
// - the text of a [data-announce-while="<field>"] label each time it is written while
//   that field of its screen is on show (the clock in the last seconds the game marks),
//   so the rest of the count stays quiet.
// A [data-vibrate-on-show="ms"] element buzzes the phone when it comes on show (a clip
// that buzzes each time it plays says so itself: WebSoundClip).
// The stage says what it showed and rewrote; each change is looked at after the script
// that made it, as the page then stands.
class LayoutCues final : public DomChanges::Watcher {
 public:
  explicit LayoutCues(DomChanges& changes);
  ~LayoutCues() override;
  LayoutCues(const LayoutCues&) = delete;
  LayoutCues& operator=(const LayoutCues&) = delete;

  void ShownChanged(const emscripten::val& element, bool shown) override;
  void Rewrote(const emscripten::val& label) override;

 private:
  struct Change {
    emscripten::val element;
    bool came_on_show;  // else its text was written
  };

  void LookAtChanges();
  void CameOnShow(const emscripten::val& element);
  void Changed(const emscripten::val& label);
  void Announce(const emscripten::val& text);

  DomChanges& changes_;
  emscripten::val region_;
  std::vector<Change> pending_;
  JsMicrotask look_;
};

}  // namespace web
