#include "web/page/LayoutCues.h"

#include <charconv>
#include <string>

#include "web/bridge/JsText.h"
#include "web/bridge/JsPage.h"
#include "web/stage/DomReach.h"
#include "web/page/Vibration.h"

namespace web {
namespace {

using emscripten::val;

constexpr const char* kCuedOnShow = "[data-announce], [data-vibrate-on-show]";

val Changes() {
  val options = val::object();
  options.set("subtree", true);
  options.set("childList", true);
  options.set("characterData", true);
  val attributes = val::array();
  attributes.call<void>("push", std::string("hidden"));
  options.set("attributeFilter", attributes);
  return options;
}

// The whole number a text is, or -1.
int Count(const std::string& text) {
  int count = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc() && end == text.data() + text.size() ? count : -1;
}

}  // namespace

LayoutCues::LayoutCues()
    : region_(page::Document().call<val>("querySelector", std::string("[data-announcements]"))),
      changes_(page::Document(), Changes(), [this](val records) { OnRecords(records); }) {}

void LayoutCues::OnRecords(const val& records) {
  for (int i = 0; i < records["length"].as<int>(); ++i) {
    const val record = records[i];
    const val target = record["target"];
    if (!record["type"].strictlyEquals(val("attributes"))) {
      // A text node's change, or a label's new children: the label is the element.
      Changed(target["nodeType"].as<int>() == 1 ? target : target["parentElement"]);
    } else if (!target.call<bool>("hasAttribute", std::string("hidden"))) {
      if (target.call<bool>("matches", std::string(kCuedOnShow))) CameOnShow(target);
      const val inside = target.call<val>("querySelectorAll", std::string(kCuedOnShow));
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
  const val most = label.call<val>("getAttribute", std::string("data-announce-count"));
  if (!most.isString()) return;
  const val text = label["textContent"];
  const int count = Count(TextFromJs(text));
  if (count >= 1 && count <= Count(TextFromJs(most))) Announce(text);
}

void LayoutCues::Announce(const val& text) {
  if (!region_.isNull()) region_.set("textContent", text);
}

}  // namespace web
