#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fakes/Shows.h"
#include "platform/Elements.h"

namespace fakes {

class FakePicture final : public Shows<platform::Picture> {
 public:
  void SetSprite(const platform::Sprite* sprite) override { sprite_ = sprite; }
  void SetTint(platform::Color tint) override { tints_.push_back(tint); }

  const platform::Sprite* SpriteShown() const { return sprite_; }
  // The name of the sprite shown, "" when none was set.
  std::string SpriteName() const;
  std::optional<platform::Color> Tint() const;
  const std::vector<platform::Color>& Tints() const { return tints_; }

 private:
  const platform::Sprite* sprite_ = nullptr;
  std::vector<platform::Color> tints_;
};

}  // namespace fakes
