#pragma once

#include <string>

#include <emscripten/val.h>

#include "engine/Control.h"
#include "web/stage/DomReveals.h"

namespace web {

// A [data-op] element a player used. It is on show while a player can reach it: it is in
// the document and neither it nor anything around it is hidden (the screen's other
// section, a panel the controller hid, a fresh copy of the section put in its place)
// or inert (covered by a modal dialog); the reveals say since when.
class DomControl final : public engine::Control {
 public:
  DomControl(emscripten::val element, DomReveals& reveals);

  std::string_view Operation() const override { return operation_; }
  bool OnShow() const override;
  double OnShowSince() const override { return reveals_.ShownSince(element_); }

 private:
  emscripten::val element_;
  std::string operation_;
  DomReveals& reveals_;
};

}  // namespace web
