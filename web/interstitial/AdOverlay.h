#pragma once

#include <emscripten/val.h>

#include "web/interstitial/AdCreative.h"
#include "web/bridge/JsEventListener.h"

namespace web {

// The document's full-screen advertisement overlay ([data-ad="interstitial"]) with its
// close control ([data-ad="close"]), which the layout keeps on screen whatever the
// creative holds. Its texts go in as text; its link opens in a new tab that gets no
// hold on the game. Without an address the link is a placeholder: no href, and so
// neither target nor rel (the HTML standard allows them only with an address).
class AdOverlay {
 public:
  AdOverlay();
  // The creative's image is an address the page has already loaded.
  void Show(const AdCreative& creative);
  bool OnShow() const;

 private:
  emscripten::val Part(const char* selector) const;
  void SetLink(const std::string& address);
  void Hide();

  emscripten::val overlay_;
  JsEventListener close_;
};

}  // namespace web
