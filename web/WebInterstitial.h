#pragma once

#include <string>

#include <emscripten/val.h>

#include "platform/Ads.h"
#include "web/AdOverlay.h"
#include "web/Promises.h"

namespace web {

// An interstitial whose creative is a JSON document {image, alt, text, link} on the ad
// server. It counts as loaded only once that document and its image have both loaded;
// any failure on the way leaves it unloaded, and it is then never shown.
class WebInterstitial final : public platform::Interstitial {
 public:
  WebInterstitial(AdOverlay& overlay, std::string creative_url);

  void Load(const platform::AdRequest& request) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

 private:
  void OnCreative(const emscripten::val& creative, const std::string& base_url);

  AdOverlay& overlay_;
  std::string creative_url_;
  AdCreative creative_;
  emscripten::val image_ = emscripten::val::undefined();
  bool loaded_ = false;
  Promises promises_;
};

}  // namespace web
