#pragma once

#include <emscripten/val.h>

#include "platform/Elements.h"
#include "web/stage/DomChanges.h"

namespace web {

// Sets an element's hidden attribute.
void SetHidden(emscripten::val& element, bool hidden);

// Shows and hides one document element through its hidden attribute, and tells
// `changes` when that changes it; the base of every element kind of the stage.
template <class Interface>
class DomShown : public Interface {
 public:
  DomShown(emscripten::val element, const DomChanges& changes)
      : element_(std::move(element)), changes_(changes), shown_(!element_["hidden"].as<bool>()) {}
  void SetShown(bool shown) override {
    if (shown == shown_) return;
    shown_ = shown;
    SetHidden(element_, !shown);
    changes_.ShownChanged(element_, shown);
  }

 protected:
  emscripten::val element() const { return element_; }  // a handle, cheap to copy
  const DomChanges& changes() const { return changes_; }

 private:
  emscripten::val element_;
  const DomChanges& changes_;
  bool shown_;
};

// A plain element a controller only shows and hides.
using DomElement = DomShown<platform::Element>;

}  // namespace web
