#pragma once

#include <string>
#include <string_view>

#include "platform/Audio.h"
#include "platform/Elements.h"

namespace fakes {

// An asset of the layout, a picture or a sound clip, named like its layout field
// ("s17", "dogru_ses"), so that a test can tell which one a controller used.
template <class Asset>
class NamedAsset final : public Asset {
 public:
  explicit NamedAsset(std::string_view name) : name_(name) {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

using FakeSprite = NamedAsset<platform::Sprite>;
using FakeClip = NamedAsset<platform::SoundClip>;

}  // namespace fakes
