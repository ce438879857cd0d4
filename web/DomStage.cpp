#include "web/DomStage.h"

#include "web/Page.h"

namespace web {
namespace {

using emscripten::val;

bool IsSelect(const val& element) { return element["tagName"].as<std::string>() == "SELECT"; }

}  // namespace

DomStage::DomStage(WebAudio& audio, OperationHandler on_operation)
    : audio_(audio),
      on_operation_(std::move(on_operation)),
      clicks_(page::Document(), "click", [this](val event) { OnControl(event, false); }),
      changes_(page::Document(), "change", [this](val event) { OnControl(event, true); }) {
  const val sections = page::Document().call<val>("querySelectorAll", std::string("[data-screen]"));
  const int count = sections["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    val section = sections[i];
    const std::string name = section["dataset"]["screen"].as<std::string>();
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
  const val target = event["target"];
  if (target["closest"].isUndefined()) return;
  const val control = target.call<val>("closest", std::string("[data-op]"));
  if (control.isNull() || IsSelect(control) != is_change) return;
  if (!layout_->Section().call<bool>("contains", control)) return;
  on_operation_(control["dataset"]["op"].as<std::string>());
}

}  // namespace web
