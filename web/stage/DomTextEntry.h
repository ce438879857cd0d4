#pragma once

#include <string>

#include "web/stage/DomShown.h"

namespace web {

// An <input> the players type into.
class DomTextEntry final : public DomShown<platform::TextEntry> {
 public:
  using DomShown::DomShown;
  std::string Text() const override;
};

}  // namespace web
