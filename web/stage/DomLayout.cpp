#include "web/stage/DomLayout.h"

#include <optional>
#include <set>

#include "web/stage/DomDropdown.h"
#include "web/stage/DomElementKinds.h"
#include "web/stage/DomPicture.h"
#include "web/stage/DomShown.h"
#include "web/stage/DomTextEntry.h"
#include "web/stage/DomTextLabel.h"
#include "web/bridge/JsAttribute.h"
#include "web/bridge/JsNumber.h"
#include "web/bridge/JsText.h"

namespace web {
namespace {

using emscripten::val;
namespace kinds = element_kinds;

// The slot number of a name like "s17"; nullopt for anything else.
std::optional<int> SlotNumber(std::string_view name) {
  if (!name.starts_with('s')) return std::nullopt;
  return WholeDecimal<int>(name.substr(1));
}

}  // namespace

DomLayout::DomLayout(val section, WebAudio& audio, const DomChanges& changes)
    : section_(std::move(section)),
      audio_(audio),
      changes_(changes),
      source_(audio),
      sprite_count_(WholeDecimal<int>(AttributeText(section_, "data-sprite-count")).value_or(0)),
      sprite_path_(AttributeText(section_, "data-sprite-path")) {
  const val texts = section_.call<val>("querySelectorAll", std::string("[data-fit-steps]"));
  for (int i = 0; i < texts["length"].as<int>(); ++i) fits_.push_back(std::make_unique<DomTextFit>(texts[i]));
}

val DomLayout::Field(std::string_view name) const {
  const std::string selector = "[data-field=\"" + std::string(name) + "\"]";
  return section_.call<val>("querySelector", TextToJs(selector));
}

template <class Wrapper>
Wrapper* DomLayout::Wrap(std::string_view name, bool (*fits)(const val& element)) {
  val element = Field(name);
  if (element.isNull() || !fits(element)) return nullptr;
  auto wrapper = std::make_unique<Wrapper>(std::move(element), changes_);
  Wrapper* kept = wrapper.get();
  elements_.push_back(std::move(wrapper));
  return kept;
}

platform::Element* DomLayout::FindElement(std::string_view name) {
  return Wrap<DomElement>(name, kinds::IsHtml);
}

platform::TextLabel* DomLayout::FindLabel(std::string_view name) {
  return Wrap<DomTextLabel>(name, kinds::ShowsText);
}

platform::TextEntry* DomLayout::FindTextEntry(std::string_view name) {
  return Wrap<DomTextEntry>(name, kinds::IsTextEntry);
}

platform::Picture* DomLayout::FindPicture(std::string_view name) {
  return Wrap<DomPicture>(name, kinds::IsHtml);
}

platform::Dropdown* DomLayout::FindDropdown(std::string_view name) {
  return Wrap<DomDropdown>(name, kinds::IsSelect);
}

const platform::Sprite* DomLayout::FindSprite(std::string_view name) {
  const auto slot = SlotNumber(name);
  return slot ? Sprite(*slot) : nullptr;
}

const DomSprite* DomLayout::Sprite(int slot) {
  if (slot < 0 || slot >= sprite_count_) return nullptr;
  if (sprites_.empty()) sprites_.resize(sprite_count_);
  auto& sprite = sprites_[slot];
  if (!sprite) sprite = std::make_unique<DomSprite>(slot, sprite_path_);
  return sprite.get();
}

void DomLayout::Preload(int slot) {
  if (const DomSprite* sprite = Sprite(slot)) preload_.Load(sprite->UrlInJs());
}

const platform::SoundClip* DomLayout::FindClip(std::string_view name) {
  const val element = Field(name);
  if (element.isNull() || !kinds::IsAudio(element)) return nullptr;
  return audio_.Clip(element);
}

bool DomLayout::HasField(std::string_view name) {
  return !Field(name).isNull() || FindSprite(name) != nullptr;
}

std::vector<std::string> DomLayout::Operations() {
  const val controls = section_.call<val>("querySelectorAll", std::string("[data-op]"));
  std::set<std::string> operations;
  for (int i = 0; i < controls["length"].as<int>(); ++i) {
    operations.insert(TextFromJs(controls[i]["dataset"]["op"]));
  }
  return {operations.begin(), operations.end()};
}

}  // namespace web
