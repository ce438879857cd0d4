#pragma once

#include <string>
#include <string_view>

#include "platform/Elements.h"

namespace fakes {

// A picture asset named like its layout field ("s17").
class FakeSprite final : public platform::Sprite {
 public:
  explicit FakeSprite(std::string_view name) : name_(name) {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace fakes
