#include "web/page/TurnFeedback.h"

#include <optional>
#include <string>

#include "web/bridge/JsAttribute.h"
#include "web/bridge/JsNumber.h"
#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"
#include "web/page/Vibration.h"

namespace web {
namespace {

using emscripten::val;

constexpr int kPointBuzzMs = 80;
constexpr double kFlashMs = 1600.0;

val All(const val& scope, const char* selector) {
  return scope.call<val>("querySelectorAll", std::string(selector));
}

// The label an element names in one of its attributes; null when there is none.
val NamedField(const val& screen, const val& element, const char* attribute) {
  const std::string name = AttributeText(element, attribute);
  return screen.call<val>("querySelector", TextToJs("[data-field=\"" + name + "\"]"));
}

// The number a label's text ends with ("PAS HAKKI = 0", "4"); nullopt when there is none.
std::optional<int> CountOf(const val& label) {
  if (label.isNull()) return std::nullopt;
  const std::string text = TextFromJs(label["textContent"]);
  std::size_t start = text.size();
  while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
  return WholeDecimal<int>(std::string_view(text).substr(start));
}

void SetFlag(val element, const char* attribute, bool on, const char* value = "") {
  if (on) {
    element.call<void>("setAttribute", std::string(attribute), std::string(value));
  } else {
    element.call<void>("removeAttribute", std::string(attribute));
  }
}

void MarkSpent(const val& screen) {
  const val controls = All(screen, "[data-spent-when]");
  for (int i = 0; i < controls["length"].as<int>(); ++i) {
    const val control = controls[i];
    const val label = NamedField(screen, control, "data-spent-when");
    SetFlag(control, "aria-disabled", CountOf(label) == 0, "true");
  }
}

void MarkWarnings(const val& screen) {
  const val labels = All(screen, "[data-warn-from]");
  for (int i = 0; i < labels["length"].as<int>(); ++i) {
    const val label = labels[i];
    const auto from = WholeDecimal<int>(AttributeText(label, "data-warn-from"));
    const auto count = CountOf(label);
    SetFlag(label, "data-warning", from && count && *count >= 1 && *count <= *from);
  }
}

void CopyTexts(const val& screen) {
  const val copies = All(screen, "[data-text-of]");
  for (int i = 0; i < copies["length"].as<int>(); ++i) {
    val copy = copies[i];
    const val label = NamedField(screen, copy, "data-text-of");
    const val text = label.isNull() ? val("") : label["textContent"];
    if (!copy["textContent"].strictlyEquals(text)) copy.set("textContent", text);
  }
}

// Seen for a moment, then gone (its resting style is transparent); no movement.
void Flash(val flash, const val& text) {
  flash.set("textContent", text);
  val keyframes = val::array();
  for (const char* opacity : {"0", "1", "1", "0"}) {
    val frame = val::object();
    frame.set("opacity", std::string(opacity));
    keyframes.call<void>("push", frame);
  }
  if (!flash["animate"].isUndefined()) flash.call<val>("animate", keyframes, kFlashMs);
  Vibrate(kPointBuzzMs);
}

}  // namespace

void TurnFeedback::Update() {
  const val screen = page::Document().call<val>("querySelector", std::string("[data-screen]:not([hidden])"));
  if (screen.isNull()) return;
  MarkSpent(screen);
  MarkWarnings(screen);
  CopyTexts(screen);
  FlashChanged(screen);
}

// The labels of a screen just opened (a fresh copy each time) are only taken note of.
void TurnFeedback::FlashChanged(const val& screen) {
  const val labels = All(screen, "[data-flash-on-change]");
  const bool known = screen.strictlyEquals(screen_);
  screen_ = screen;
  const val flash = screen.call<val>("querySelector", std::string("[data-point-flash]"));
  for (int i = 0; i < labels["length"].as<int>(); ++i) {
    const val text = labels[i]["textContent"];
    const bool changed = known && !texts_[i].strictlyEquals(text);
    texts_.set(i, text);
    if (changed && !flash.isNull()) Flash(flash, text);
  }
}

}  // namespace web
