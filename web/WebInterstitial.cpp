#include "web/WebInterstitial.h"

#include "web/JsAttempt.h"

namespace web {
namespace {

using emscripten::val;

std::string StringField(const val& object, const char* name) {
  const val field = object[name];
  return field.isString() ? field.as<std::string>() : "";
}

// The image's address, relative to the creative document; "" when it is no web URL.
std::string Resolve(const std::string& address, const std::string& base) {
  val arguments = val::array();
  arguments.call<void>("push", address, base);
  const auto url = Attempt(val::global("Reflect"), "construct", val::global("URL"), arguments);
  if (!url) return "";
  const std::string protocol = (*url)["protocol"].as<std::string>();
  return protocol == "https:" || protocol == "http:" ? (*url)["href"].as<std::string>() : "";
}

}  // namespace

WebInterstitial::WebInterstitial(AdOverlay& overlay, std::string creative_url)
    : overlay_(overlay),
      creative_url_(std::move(creative_url)),
      on_response_([this](val response) { OnResponse(std::move(response)); }),
      on_creative_([this](val creative) { OnCreative(std::move(creative)); }),
      on_image_([this](val) { loaded_ = true; }),
      on_failure_([](val) {}) {}

void WebInterstitial::Load(const platform::AdRequest&) {
  Then(val::global("fetch")(creative_url_), on_response_, on_failure_);
}

void WebInterstitial::Show() {
  if (loaded_) overlay_.Show(creative_);
}

void WebInterstitial::OnResponse(val response) {
  if (!response["ok"].as<bool>()) return;
  base_url_ = response["url"].as<std::string>();
  Then(response.call<val>("json"), on_creative_, on_failure_);
}

void WebInterstitial::OnCreative(val creative) {
  if (creative.isNull() || creative.typeOf().as<std::string>() != "object") return;
  creative_ = {Resolve(StringField(creative, "image"), base_url_), StringField(creative, "alt"),
               StringField(creative, "text"), StringField(creative, "link")};
  if (creative_.image_url.empty()) return;
  image_ = val::global("Image").new_();
  image_.set("src", creative_.image_url);
  Then(image_.call<val>("decode"), on_image_, on_failure_);
}

}  // namespace web
