#pragma once

#include "web/stage/DomShown.h"

namespace web {

// Shows a sprite (an <img> loads it; data-sprite names its slot) and takes a tint as
// its background colour.
class DomPicture final : public DomShown<platform::Picture> {
 public:
  DomPicture(emscripten::val element, const DomChanges& changes);
  void SetSprite(const platform::Sprite* sprite) override;
  void SetTint(platform::Color tint) override;

 private:
  bool is_image_;  // only an <img> loads the sprite
};

}  // namespace web
