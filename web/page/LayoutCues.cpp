#include "web/page/LayoutCues.h"

#include <string>

#include "web/bridge/JsAttribute.h"
#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"
#include "web/stage/DomReach.h"
#include "web/page/Vibration.h"

namespace web {
namespace {

using emscripten::val;

constexpr const char* kCuedOnShow = "[data-announce], [data-vibrate-on-show]";

}  // namespace

LayoutCues::LayoutCues(DomChanges& changes)
    : changes_(changes),
      region_(js::Document().call<val>("querySelector", std::string("[data-announcements]"))),
      look_([this] { LookAtChanges(); }) {
  changes_.Watch(*this);
}

LayoutCues::~LayoutCues() { changes_.Unwatch(*this); }

void LayoutCues::ShownChanged(const val& element, bool shown) {
  if (!shown) return;
  pending_.push_back({element, true});
  look_.Queue();
}

void LayoutCues::Rewrote(const val& label) {
  pending_.push_back({label, false});
  look_.Queue();
}

void LayoutCues::LookAtChanges() {
  const std::vector<Change> changes = std::move(pending_);
  pending_.clear();
  for (const Change& change : changes) {
    if (!change.came_on_show) {
      Changed(change.element);
    } else if (!change.element.call<bool>("hasAttribute", std::string("hidden"))) {
      if (change.element.call<bool>("matches", std::string(kCuedOnShow))) CameOnShow(change.element);
      const val inside = change.element.call<val>("querySelectorAll", std::string(kCuedOnShow));
      for (int j = 0; j < inside["length"].as<int>(); ++j) CameOnShow(inside[j]);
    }
  }
}

void LayoutCues::CameOnShow(const val& element) {
  if (!reach::Shown(element)) return;
  if (element.call<bool>("hasAttribute", std::string("data-announce"))) Announce(element["textContent"]);
  Vibrate(VibrationOf(element, "data-vibrate-on-show"));
}

void LayoutCues::Changed(const val& label) {
  if (label.isNull()) return;
  const std::string marker = AttributeText(label, "data-announce-while");
  if (marker.empty()) return;
  const val screen = label.call<val>("closest", std::string("[data-screen]"));
  if (screen.isNull()) return;
  const val marked = screen.call<val>("querySelector", TextToJs("[data-field=\"" + marker + "\"]"));
  if (!marked.isNull() && !marked["hidden"].as<bool>()) Announce(label["textContent"]);
}

void LayoutCues::Announce(const val& text) {
  if (!region_.isNull()) region_.set("textContent", text);
}

}  // namespace web
