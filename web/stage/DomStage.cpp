#include "web/stage/DomStage.h"

#include "web/stage/DomControl.h"
#include "web/stage/DomElementKinds.h"
#include "web/stage/DomReach.h"
#include "web/stage/DomShown.h"
#include "web/bridge/JsText.h"
#include "web/bridge/JsPage.h"

namespace web {
namespace {

using emscripten::val;

// A held Enter or Space would click its control again with every repeat.
void IgnoreKeyRepeat(const val& event) {
  if (event["repeat"].as<bool>() && !reach::ControlOf(event).isNull()) {
    event.call<void>("preventDefault");
  }
}

}  // namespace

DomStage::DomStage(WebAudio& audio, std::function<double()> clock, TapHandler on_tap)
    : audio_(audio),
      on_tap_(std::move(on_tap)),
      reveals_(dom_changes_, std::move(clock)),
      clicks_(js::Document(), "click", [this](val event) { OnControl(event, false); }),
      changes_(js::Document(), "change", [this](val event) { OnControl(event, true); }),
      key_repeats_(js::Document(), "keydown", IgnoreKeyRepeat,
                   JsEventListener::Phase::kCapture),
      first_picture_([this] {
        if (layout_) FetchClips(layout_->Section(), Fetching::kAll);
        audio_.FetchAll();
      }) {
  // The audio, made while the first finger is down rather than in the tap it makes.
  first_touch_.emplace(js::Document(), "pointerdown", [this](val) {
    audio_.Prepare();
    first_touch_.reset();
  }, JsEventListener::Phase::kCapture);
  const val sections = js::Document().call<val>("querySelectorAll", std::string("[data-screen]"));
  const int count = sections["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    val section = sections[i];
    screens_.insert_or_assign(TextFromJs(section["dataset"]["screen"]),
                              Screen{std::move(section)});
  }
}

// Nothing changes a section before its first open, so that is when its copy is taken.
engine::Layout* DomStage::Open(std::string_view screen) {
  const auto opened = screens_.find(screen);
  if (opened == screens_.end()) return nullptr;
  Screen& shown = opened->second;
  if (shown.pristine.isNull()) {
    shown.pristine = shown.live.call<val>("cloneNode", true);
  } else {
    val fresh = shown.pristine.call<val>("cloneNode", true);
    shown.live.call<void>("replaceWith", fresh);
    shown.live = std::move(fresh);
    reveals_.Revealed(shown.live);
  }
  for (auto& [name, other] : screens_) {
    const bool hidden = &other != &shown;
    if (other.live["hidden"].as<bool>() == hidden) continue;
    SetHidden(other.live, hidden);
    dom_changes_.ShownChanged(other.live, !hidden);
  }
  layout_ = std::make_unique<DomLayout>(shown.live, audio_, dom_changes_);
  return layout_.get();
}

void DomStage::Foresee(std::int32_t bound, std::int32_t value) {
  if (layout_ && bound == layout_->SpriteCount()) layout_->Preload(value);
}

void DomStage::LoadClips() {
  for (const auto& [name, screen] : screens_) FetchClips(screen.live, Fetching::kNone);
  if (layout_) FetchClips(layout_->Section(), Fetching::kAllButWaiting);
}

// Each clip of the section made known to the audio, and fetched as asked.
void DomStage::FetchClips(const val& section, Fetching fetching) {
  const val clips = section.call<val>("querySelectorAll", std::string("audio[data-src]"));
  for (int i = 0; i < clips["length"].as<int>(); ++i) {
    const WebSoundClip* clip = audio_.Clip(clips[i]);
    if (clip == nullptr || fetching == Fetching::kNone) continue;
    if (fetching == Fetching::kAll || !audio_.Waits(*clip)) audio_.Fetch(*clip);
  }
}

// Only controls of the screen on show count; a <select> runs its operation on change.
// A first tap that leaves its screen on show will want that screen's sounds.
void DomStage::OnControl(const val& event, bool is_change) {
  if (!layout_) return;
  const val control = reach::ControlOf(event);
  if (control.isNull() || element_kinds::IsSelect(control) != is_change) return;
  const val section = layout_->Section();
  if (!section.call<bool>("contains", control)) return;
  on_tap_(DomControl(control, reveals_), event);
  if (tapped_) return;
  tapped_ = true;
  if (layout_ && layout_->Section().strictlyEquals(section)) FetchClips(section, Fetching::kAll);
}

}  // namespace web
