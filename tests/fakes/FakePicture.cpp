#include "fakes/FakePicture.h"

#include "fakes/NamedAsset.h"

namespace fakes {

std::string FakePicture::SpriteName() const {
  const auto* sprite = dynamic_cast<const FakeSprite*>(sprite_);
  return sprite ? sprite->Name() : std::string();
}

std::optional<platform::Color> FakePicture::Tint() const {
  if (tints_.empty()) return std::nullopt;
  return tints_.back();
}

}  // namespace fakes
