#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Share.h"

namespace web {

// Sharing in the page: the lines drawn as a PNG picture on the phone (no network),
// handed to the Web Share API where the browser shares files, downloaded elsewhere
// (web/bridge/JsSharePicture.js).
class PictureShare final : public platform::Share {
 public:
  void ShareAsPicture(std::string_view title, const std::vector<std::string>& lines) override;
};

}  // namespace web
