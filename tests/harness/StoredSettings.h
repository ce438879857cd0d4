#pragma once

#include <cstdint>
#include <string>

namespace harness {

// The four stored settings, as the menu would have written them.
struct StoredSettings {
  std::int32_t sure = 180;
  std::int32_t pas = 1;
  std::string atakimi = "A";
  std::string btakimi = "B";
};

}  // namespace harness
