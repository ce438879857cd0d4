#pragma once

#include <cstdint>

#include "web/stage/DomShown.h"

namespace web {

// A <select>.
class DomDropdown final : public DomShown<platform::Dropdown> {
 public:
  using DomShown::DomShown;
  std::int32_t SelectedIndex() const override;
  void Select(std::int32_t index) override;
};

}  // namespace web
