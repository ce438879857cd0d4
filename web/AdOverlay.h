#pragma once

#include <string>

#include <emscripten/val.h>

#include "web/EventListener.h"

namespace web {

// What an interstitial shows: its image (already loaded), the image's alternative
// text, a line of text and the https address its link opens ("" for no link). Both
// addresses are checked web addresses (WebAddress.h).
struct AdCreative {
  std::string image_url;
  std::string alt;
  std::string text;
  std::string link;
};

// The document's full-screen advertisement overlay ([data-ad="interstitial"]) with its
// close control ([data-ad="close"]). Its texts go in as text; its link opens in a new
// tab that gets no hold on the game.
class AdOverlay {
 public:
  AdOverlay();
  void Show(const AdCreative& creative);

 private:
  emscripten::val Part(const char* selector) const;
  void Hide();

  emscripten::val overlay_;
  EventListener close_;
};

}  // namespace web
