#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Share.h"

namespace null {

// Shares nothing: a device with no way out.
class NullShare final : public platform::Share {
 public:
  void ShareAsPicture(std::string_view, const std::vector<std::string>&) override {}
};

}  // namespace null
