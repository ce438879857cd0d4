#pragma once

#include <memory>
#include <optional>
#include <string>

#include <emscripten/val.h>

#include "platform/Ads.h"
#include "web/interstitial/AdCreative.h"
#include "web/interstitial/AdOverlay.h"
#include "web/interstitial/AdBoundedFetch.h"
#include "web/bridge/JsEventListener.h"
#include "web/bridge/JsPromises.h"

namespace web {

// An interstitial whose creative is a JSON document {image, alt, text, link} on the ad
// server (AdCreative.h). It counts as loaded only once that document and its image
// have both been read within their sizes, the image's dimensions are within their
// pixels and the image has decoded; any failure on the way leaves it unloaded, and it
// is then never shown. The image is kept in memory under an object URL that goes with
// it.
class AdInterstitial final : public platform::Interstitial {
 public:
  AdInterstitial(AdOverlay& overlay, std::string creative_url);
  ~AdInterstitial() override;

  void Load(const platform::AdRequest& request) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;
  bool Showing() const override { return shown_ && overlay_.OnShow(); }

 private:
  void OnDocument(const AdBoundedFetch::Body& body);
  void OnCreative(const emscripten::val& document, const std::string& from);
  void OnImage(const AdBoundedFetch::Body& body);
  void OnImageSize();

  AdOverlay& overlay_;
  std::string creative_url_;
  std::optional<AdCreative> creative_;
  std::string image_object_url_;
  emscripten::val image_ = emscripten::val::undefined();
  std::optional<JsEventListener> image_loaded_;
  bool loaded_ = false;
  bool shown_ = false;  // the overlay shows this one's creative
  std::unique_ptr<AdBoundedFetch> document_fetch_;
  std::unique_ptr<AdBoundedFetch> image_fetch_;
  JsPromises promises_;
};

}  // namespace web
