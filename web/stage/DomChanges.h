#pragma once

#include <vector>

#include <emscripten/val.h>

namespace web {

// What the stage changes in the document, told as it changes it: the page's dialogs and
// cues follow this instead of watching the whole document, which would cost every tap.
class DomChanges {
 public:
  class Watcher {
   public:
    virtual ~Watcher() = default;
    // The element's hidden attribute went (shown) or came (not shown).
    virtual void ShownChanged(const emscripten::val& element, bool shown) = 0;
    // The label's text was written.
    virtual void Rewrote(const emscripten::val& label) = 0;
  };

  void Watch(Watcher& watcher);
  void Unwatch(Watcher& watcher);

  void ShownChanged(const emscripten::val& element, bool shown) const;
  void Rewrote(const emscripten::val& label) const;

 private:
  std::vector<Watcher*> watchers_;
};

}  // namespace web
