#pragma once

#include <string_view>

#include "engine/Stage.h"
#include "null/NullLayout.h"

namespace null {

// Opens every screen asked for on the one null layout: the catalogue alone decides
// which screens there are.
class NullStage final : public engine::Stage {
 public:
  engine::Layout* Open(std::string_view) override { return &layout_; }

 private:
  NullLayout layout_;
};

}  // namespace null
