#include "web/AdOverlay.h"

#include "web/Page.h"

namespace web {
namespace {

using emscripten::val;

val FindInDocument(const char* selector) {
  return page::Document().call<val>("querySelector", std::string(selector));
}

}  // namespace

AdOverlay::AdOverlay()
    : overlay_(FindInDocument("[data-ad=\"interstitial\"]")),
      close_(FindInDocument("[data-ad=\"close\"]"), "click", [this](val) { Hide(); }) {}

void AdOverlay::Show(const AdCreative& creative) {
  val image = Part("[data-ad=\"image\"]");
  image.set("src", creative.image_url);
  image.set("alt", creative.alt);
  Part("[data-ad=\"text\"]").set("textContent", creative.text);
  val link = Part("[data-ad=\"link\"]");
  const bool linked = !creative.link.empty();
  if (linked) link.set("href", creative.link);
  else link.call<void>("removeAttribute", std::string("href"));
  link.set("hidden", !linked);
  overlay_.set("hidden", false);
  Part("[data-ad=\"close\"]").call<void>("focus");
}

val AdOverlay::Part(const char* selector) const {
  return overlay_.call<val>("querySelector", std::string(selector));
}

void AdOverlay::Hide() { overlay_.set("hidden", true); }

}  // namespace web
