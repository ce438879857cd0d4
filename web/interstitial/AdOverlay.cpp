#include "web/interstitial/AdOverlay.h"

#include "web/bridge/JsText.h"
#include "web/bridge/JsPage.h"

namespace web {
namespace {

using emscripten::val;

val FindInDocument(const char* selector) {
  return js::Document().call<val>("querySelector", std::string(selector));
}

}  // namespace

AdOverlay::AdOverlay()
    : overlay_(FindInDocument("[data-ad=\"interstitial\"]")),
      close_(FindInDocument("[data-ad=\"close\"]"), "click", [this](val) { Hide(); }) {}

void AdOverlay::Show(const AdCreative& creative) {
  val image = Part("[data-ad=\"image\"]");
  image.set("src", TextToJs(creative.image_url));
  image.set("alt", TextToJs(creative.alt));
  Part("[data-ad=\"text\"]").set("textContent", TextToJs(creative.text));
  SetLink(creative.link);
  overlay_.set("hidden", false);
  Part("[data-ad=\"close\"]").call<void>("focus");
}

val AdOverlay::Part(const char* selector) const {
  return overlay_.call<val>("querySelector", std::string(selector));
}

// The address and what goes with it are set, or removed, together.
void AdOverlay::SetLink(const std::string& address) {
  val link = Part("[data-ad=\"link\"]");
  link.set("hidden", address.empty());
  if (address.empty()) {
    for (const char* attribute : {"href", "target", "rel"}) {
      link.call<void>("removeAttribute", std::string(attribute));
    }
    return;
  }
  link.call<void>("setAttribute", std::string("href"), TextToJs(address));
  link.call<void>("setAttribute", std::string("target"), std::string("_blank"));
  link.call<void>("setAttribute", std::string("rel"), std::string("noopener noreferrer"));
}

bool AdOverlay::OnShow() const { return !overlay_["hidden"].as<bool>(); }

void AdOverlay::Hide() { overlay_.set("hidden", true); }

}  // namespace web
