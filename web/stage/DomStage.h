#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <emscripten/val.h>

#include "engine/Control.h"
#include "engine/Stage.h"
#include "web/stage/DomChanges.h"
#include "web/stage/DomFirstPicture.h"
#include "web/stage/DomLayout.h"
#include "web/stage/DomReveals.h"
#include "web/bridge/JsEventListener.h"
#include "web/audio/WebAudio.h"

namespace web {

// The document's screens, one <section data-screen="name"> each. Opening one shows its
// section alone, in its initial state, and hands out new wrappers: the first time as
// the page has it (what was painted before the module started stays, so nothing paints
// twice), each later time a fresh copy of the section as the page first had it, put in
// place of the live one. Each tap on a [data-op] control of the screen on show that the
// page's tap guard lets through (each change, for a <select>) goes to on_tap with its
// event, once; a key held down on a control does not repeat it.
class DomStage final : public engine::Stage {
 public:
  using TapHandler = std::function<void(const engine::Control& control, const emscripten::val& event)>;

  // `clock`: the game's time, which stamps what the stage reveals.
  DomStage(WebAudio& audio, std::function<double()> clock, TapHandler on_tap);

  engine::Layout* Open(std::string_view screen) override;

  // Fetches the clips (each <audio data-src>) as they are needed, so that none shares
  // the line with the start or the game's first picture: those of the screen on show
  // now, but for any it waits to play at the first tap (the menu's music), which comes
  // at that tap if it leaves the screen on show; every other once the page's first
  // sprite picture has arrived, or at its first use.
  void LoadClips();

  // Takes a random value of `bound` (when that is the screen's number of sprites) as
  // the slot of the next picture, and has that picture ready before it is shown.
  void Foresee(std::int32_t bound, std::int32_t value);

  // Told of every element the stage shows, hides or rewrites, the screens among them.
  DomChanges& Changes() { return dom_changes_; }
  DomReveals& Reveals() { return reveals_; }

 private:
  enum class Fetching { kNone, kAllButWaiting, kAll };
  void FetchClips(const emscripten::val& section, Fetching fetching);
  void OnControl(const emscripten::val& event, bool is_change);

  WebAudio& audio_;
  TapHandler on_tap_;
  DomChanges dom_changes_;
  DomReveals reveals_;
  struct Screen {
    emscripten::val live;
    emscripten::val pristine = emscripten::val::null();  // taken at the first open
  };

  std::map<std::string, Screen, std::less<>> screens_;
  std::unique_ptr<DomLayout> layout_;
  JsEventListener clicks_;
  JsEventListener changes_;
  JsEventListener key_repeats_;
  std::optional<JsEventListener> first_touch_;
  bool tapped_ = false;
  DomFirstPicture first_picture_;  // heard from the start: it may come before LoadClips
};

}  // namespace web
