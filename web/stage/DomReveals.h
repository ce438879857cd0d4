#pragma once

#include <functional>
#include <vector>

#include <emscripten/val.h>

#include "web/bridge/JsTimeout.h"
#include "web/stage/DomChanges.h"

namespace web {

// What lately came on show for a player, and when, on the game's clock: whatever the
// stage showed (a screen, a panel, a dialog), what a closed dialog uncovered, a dialog
// of the page's own that opened. A control takes taps once it has been on show for
// engine::kArmingSeconds (the engine asks DomControl, the tap guard the others); until
// then each such element carries data-arming, which the style shows as a fade-in, so
// that nobody waits on a button that looks dead. What the first screen's start-up shows
// was there from the start: reveals count from Start on.
class DomReveals final : public DomChanges::Watcher {
 public:
  DomReveals(DomChanges& changes, std::function<double()> clock);
  ~DomReveals() override;
  DomReveals(const DomReveals&) = delete;
  DomReveals& operator=(const DomReveals&) = delete;

  void Start() { started_ = true; }
  void Revealed(const emscripten::val& element);
  // When a player last came to reach the element; -infinity when nothing around it
  // came on show for the arming time.
  double ShownSince(const emscripten::val& element);
  // Whether it came on show less than the arming time ago.
  bool Arming(const emscripten::val& element);

  void ShownChanged(const emscripten::val& element, bool shown) override;
  void Rewrote(const emscripten::val&) override {}

 private:
  struct Reveal {
    emscripten::val element;
    double at;
  };

  void Forget();

  DomChanges& changes_;
  std::function<double()> clock_;
  bool started_ = false;
  std::vector<Reveal> arming_;  // oldest first
  JsTimeout armed_;
};

}  // namespace web
