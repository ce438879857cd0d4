#include "web/stage/DomChanges.h"

#include <algorithm>

namespace web {

void DomChanges::Watch(Watcher& watcher) { watchers_.push_back(&watcher); }

void DomChanges::Unwatch(Watcher& watcher) { std::erase(watchers_, &watcher); }

void DomChanges::ShownChanged(const emscripten::val& element, bool shown) const {
  for (Watcher* watcher : watchers_) watcher->ShownChanged(element, shown);
}

void DomChanges::Rewrote(const emscripten::val& label) const {
  for (Watcher* watcher : watchers_) watcher->Rewrote(label);
}

}  // namespace web
