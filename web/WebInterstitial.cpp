#include "web/WebInterstitial.h"

#include "web/Fetch.h"
#include "web/WebAddress.h"

namespace web {
namespace {

using emscripten::val;

std::string StringField(const val& object, const char* name) {
  const val field = object[name];
  return field.isString() ? field.as<std::string>() : "";
}

}  // namespace

WebInterstitial::WebInterstitial(AdOverlay& overlay, std::string creative_url)
    : overlay_(overlay), creative_url_(std::move(creative_url)) {}

void WebInterstitial::Load(const platform::AdRequest&) {
  Fetch(promises_, creative_url_, Body::kJson,
        [this](val creative, const std::string& from) { OnCreative(creative, from); });
}

void WebInterstitial::Show() {
  if (loaded_) overlay_.Show(creative_);
}

// The creative comes from outside: its addresses are read against the document's own
// and kept only if they are web addresses, the link only if it is https.
void WebInterstitial::OnCreative(const val& creative, const std::string& base_url) {
  if (creative.isNull() || creative.typeOf().as<std::string>() != "object") return;
  creative_ = {WebAddress(StringField(creative, "image"), base_url, Schemes::kHttpOrHttps),
               StringField(creative, "alt"), StringField(creative, "text"),
               WebAddress(StringField(creative, "link"), base_url, Schemes::kHttpsOnly)};
  if (creative_.image_url.empty()) return;
  image_ = val::global("Image").new_();
  image_.set("src", creative_.image_url);
  promises_.Then(image_.call<val>("decode"), [this](val) { loaded_ = true; });
}

}  // namespace web
