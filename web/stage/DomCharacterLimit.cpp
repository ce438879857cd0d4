/*
 * Holds a text field to a number of characters and shows the count. Input events and the end of a
 * composition both lead to Fit, which cuts the value through Within, puts the selection back and
 * gives the count to ShowCount. The constructor runs Fit once for text the field already holds.
 */
#include "web/stage/DomCharacterLimit.h"

#include <algorithm>
#include <string>

#include "web/bridge/JsAttribute.h"
#include "web/bridge/JsCharacters.h"
#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"

namespace web {
namespace {

using emscripten::val;

// Code units the longest emoji takes (a kiss with two skin tones: 15).
constexpr std::size_t kMostUnitsPerCharacter = 16;

val DescriptionOf(const val& field) {
  const std::string id = AttributeText(field, "aria-describedby");
  if (id.empty()) return val::null();
  return js::Document().call<val>("getElementById", TextToJs(id));
}

}  // namespace

// The description lookup and both listeners use field_, not the moved-from parameter, so field_
// must stay declared before them.
DomCharacterLimit::DomCharacterLimit(val field, std::size_t most)
    : field_(std::move(field)),
      most_(most),
      count_(DescriptionOf(field_)),
      input_(field_, "input",
             [this](val event) {
               // Input events also come in mid-composition; these are skipped, and compositionend
               // runs Fit on the finished word.
               if (!event["isComposing"].isTrue()) Fit();
             }),
      composition_end_(field_, "compositionend", [this](val) { Fit(); }) {
  // maxLength counts UTF-16 code units, so it is only a coarse cap: a limit of 40 characters
  // allows 640 units, and Fit makes the exact cut.
  field_.set("maxLength", static_cast<double>(most_ * kMostUnitsPerCharacter));
  Fit();
}

val DomCharacterLimit::Within(const val& text) const { return FirstCharacters(text, most_); }

// The caret stays where it was, or goes to the end when that was cut off.
void DomCharacterLimit::Fit() {
  const val value = field_["value"];
  const val kept = Within(value);
  // Written only when something was cut, because setting the value can move the caret. With 40
  // units kept, a caret at 45 goes to 40 and one at 12 stays.
  if (!kept.strictlyEquals(value)) {
    const double length = kept["length"].as<double>();
    const double start = std::min(field_["selectionStart"].as<double>(), length);
    const double end = std::min(field_["selectionEnd"].as<double>(), length);
    field_.set("value", kept);
    field_.call<void>("setSelectionRange", start, end);
  }
  ShowCount(CharacterCount(kept));
}

void DomCharacterLimit::ShowCount(std::size_t count) {
  if (count_.isNull()) return;
  count_.set("textContent", TextToJs(std::to_string(count) + "/" + std::to_string(most_)));
}

}  // namespace web
