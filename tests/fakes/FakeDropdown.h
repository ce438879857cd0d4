#pragma once

#include <cstdint>

#include "fakes/Shows.h"
#include "platform/Elements.h"

namespace fakes {

class FakeDropdown final : public Shows<platform::Dropdown> {
 public:
  std::int32_t SelectedIndex() const override { return index_; }
  void Select(std::int32_t index) override { index_ = index; }

 private:
  std::int32_t index_ = 0;
};

}  // namespace fakes
