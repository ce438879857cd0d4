#include "web/stage/DomPicture.h"

#include <string>

#include "web/bridge/JsText.h"
#include "web/stage/DomElementKinds.h"
#include "web/stage/DomSprite.h"

namespace web {
namespace {

using emscripten::val;

// Names each draw writes, made JavaScript strings once rather than at every write.
EMSCRIPTEN_SYMBOL(setAttribute);
EMSCRIPTEN_SYMBOL(src);

const val& SpriteAttribute() {
  static const val name("data-sprite");
  return name;
}

// In thousandths, with integers: formatting a double would bring all of printf along.
std::string Alpha(std::uint8_t alpha) {
  if (alpha == 255) return "1";
  if (alpha == 0) return "0";
  const std::string thousandths = std::to_string((alpha * 1000 + 127) / 255);
  return "0." + std::string(3 - thousandths.size(), '0') + thousandths;
}

}  // namespace

DomPicture::DomPicture(val element, const DomChanges& changes)
    : DomShown(std::move(element), changes), is_image_(element_kinds::IsImage(this->element())) {}

void DomPicture::SetSprite(const platform::Sprite* sprite) {
  const auto* dom_sprite = static_cast<const DomSprite*>(sprite);
  if (dom_sprite == nullptr) return;
  element().call<void>(setAttribute_symbol, SpriteAttribute(), dom_sprite->NameInJs());
  if (is_image_) element().set(src_symbol, dom_sprite->UrlInJs());
}

void DomPicture::SetTint(platform::Color tint) {
  const std::string color = "rgba(" + std::to_string(tint.red) + "," +
                            std::to_string(tint.green) + "," + std::to_string(tint.blue) +
                            "," + Alpha(tint.alpha) + ")";
  element()["style"].set("backgroundColor", TextToJs(color));
}

}  // namespace web
