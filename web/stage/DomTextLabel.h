#pragma once

#include <string_view>

#include "web/stage/DomShown.h"

namespace web {

// Its text goes in as text, never as markup.
class DomTextLabel final : public DomShown<platform::TextLabel> {
 public:
  using DomShown::DomShown;
  void SetText(std::string_view text) override;
};

}  // namespace web
