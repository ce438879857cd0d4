#pragma once

#include <emscripten/val.h>

#include "platform/Elements.h"

namespace web {

// Shows and hides one document element through its hidden attribute; the base of every
// element kind of the stage.
template <class Interface>
class DomShown : public Interface {
 public:
  explicit DomShown(emscripten::val element) : element_(std::move(element)) {}
  void SetShown(bool shown) override { element().set("hidden", !shown); }

 protected:
  emscripten::val element() const { return element_; }  // a handle, cheap to copy

 private:
  emscripten::val element_;
};

// A plain element a controller only shows and hides.
using DomElement = DomShown<platform::Element>;

}  // namespace web
