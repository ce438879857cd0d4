#include "web/interstitial/AdInterstitial.h"

#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"

namespace web {

using emscripten::val;

AdInterstitial::AdInterstitial(AdOverlay& overlay, std::string creative_url)
    : overlay_(overlay), creative_url_(std::move(creative_url)) {}

AdInterstitial::~AdInterstitial() {
  if (!image_object_url_.empty()) {
    js::Global("URL").call<void>("revokeObjectURL", TextToJs(image_object_url_));
  }
}

void AdInterstitial::Load(const platform::AdRequest&) {
  document_fetch_ = std::make_unique<AdBoundedFetch>(
      creative_url_, kMaxCreativeBytes,
      [this](const AdBoundedFetch::Body& body) { OnDocument(body); });
}

void AdInterstitial::Show() {
  if (!loaded_) return;
  overlay_.Show(*creative_);
  shown_ = true;
}

// A body that is not JSON rejects, and the creative stays unloaded.
void AdInterstitial::OnDocument(const AdBoundedFetch::Body& body) {
  promises_.Then(js::Global("Response").new_(body.blob).call<val>("json"),
                 [this, from = body.url](val document) { OnCreative(document, from); });
}

void AdInterstitial::OnCreative(const val& document, const std::string& from) {
  creative_ = ReadCreative(document, from);
  if (!creative_) return;
  image_fetch_ = std::make_unique<AdBoundedFetch>(
      creative_->image_url, kMaxImageBytes,
      [this](const AdBoundedFetch::Body& body) { OnImage(body); });
}

// An image that fails to load fires no load event, and the creative stays unloaded.
void AdInterstitial::OnImage(const AdBoundedFetch::Body& body) {
  if (!body.type.starts_with("image/")) return;
  image_object_url_ = TextFromJs(js::Global("URL").call<val>("createObjectURL", body.blob));
  image_ = js::Global("Image").new_();
  image_loaded_.emplace(image_, "load", [this](val) { OnImageSize(); });
  image_.set("src", TextToJs(image_object_url_));
}

// A loaded image knows its size from its header alone: its pixels are decoded only when
// they fit in memory.
void AdInterstitial::OnImageSize() {
  const double pixels = image_["naturalWidth"].as<double>() * image_["naturalHeight"].as<double>();
  if (pixels > kMaxImagePixels) return;
  promises_.Then(image_.call<val>("decode"), [this](val) {
    creative_->image_url = image_object_url_;
    loaded_ = true;
  });
}

}  // namespace web
