#include "web/DomStage.h"

#include "web/DomControl.h"
#include "web/ElementKinds.h"
#include "web/JsText.h"
#include "web/Page.h"

namespace web {
namespace {

using emscripten::val;

// The [data-op] control at or around an event's target; null when there is none.
val ControlOf(const val& event) {
  const val target = event["target"];
  if (target["closest"].isUndefined()) return val::null();
  return target.call<val>("closest", std::string("[data-op]"));
}

// A held Enter or Space would click its control again with every repeat.
void IgnoreKeyRepeat(const val& event) {
  if (event["repeat"].as<bool>() && !ControlOf(event).isNull()) {
    event.call<void>("preventDefault");
  }
}

}  // namespace

DomStage::DomStage(WebAudio& audio, TapHandler on_tap)
    : audio_(audio),
      on_tap_(std::move(on_tap)),
      clicks_(page::Document(), "click", [this](val event) { OnControl(event, false); }),
      changes_(page::Document(), "change", [this](val event) { OnControl(event, true); }),
      key_repeats_(page::Document(), "keydown", IgnoreKeyRepeat,
                   EventListener::Phase::kCapture) {
  const val sections = page::Document().call<val>("querySelectorAll", std::string("[data-screen]"));
  const int count = sections["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    val section = sections[i];
    const std::string name = TextFromJs(section["dataset"]["screen"]);
    pristine_.insert_or_assign(name, section.call<val>("cloneNode", true));
    live_.insert_or_assign(name, section);
  }
}

engine::Layout* DomStage::Open(std::string_view screen) {
  const auto pristine = pristine_.find(screen);
  if (pristine == pristine_.end()) return nullptr;
  for (auto& [name, section] : live_) section.set("hidden", true);
  val fresh = pristine->second.call<val>("cloneNode", true);
  val& live = live_.find(screen)->second;
  live.call<void>("replaceWith", fresh);
  live = fresh;
  live.set("hidden", false);
  layout_ = std::make_unique<DomLayout>(live, audio_);
  return layout_.get();
}

// Only controls of the screen on show count; a <select> runs its operation on change.
void DomStage::OnControl(const val& event, bool is_change) {
  if (!layout_) return;
  const val control = ControlOf(event);
  if (control.isNull() || element_kinds::IsSelect(control) != is_change) return;
  if (!layout_->Section().call<bool>("contains", control)) return;
  on_tap_(DomControl(control), event);
}

}  // namespace web
