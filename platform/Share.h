#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Hands a picture of some lines of text to the device's own sharing (a message, another
// app), made on the device with no network; where the device shares no pictures, it
// saves the picture instead.
class Share {
 public:
  virtual ~Share() = default;
  virtual void ShareAsPicture(std::string_view title, const std::vector<std::string>& lines) = 0;
};

}  // namespace platform
