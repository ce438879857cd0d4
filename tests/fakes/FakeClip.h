#pragma once

#include <string>
#include <string_view>

#include "platform/Audio.h"

namespace fakes {

// A sound clip named like its layout field ("dogru_ses").
class FakeClip final : public platform::SoundClip {
 public:
  explicit FakeClip(std::string_view name) : name_(name) {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace fakes
