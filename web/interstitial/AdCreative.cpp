#include "web/interstitial/AdCreative.h"

#include <algorithm>
#include <string_view>

#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"
#include "web/interstitial/AdAddress.h"

namespace web {
namespace {

using emscripten::val;

// "" when the field is not there; nullopt when it is something other than a string.
std::optional<std::string> StringField(const val& object, const char* name) {
  const val field = object[name];
  if (field.isUndefined() || field.isNull()) return "";
  if (!field.isString()) return std::nullopt;
  return TextFromJs(field);
}

// Characters (code points) of UTF-8 text: every byte but the continuation bytes.
std::size_t Characters(std::string_view text) {
  return std::count_if(text.begin(), text.end(),
                       [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

bool IsPlainObject(const val& document) {
  return !document.isNull() && document.typeOf().strictlyEquals(val("object")) &&
         !js::Global("Array").call<bool>("isArray", document);
}

}  // namespace

std::optional<AdCreative> ReadCreative(const val& document, const std::string& from) {
  if (!IsPlainObject(document)) return std::nullopt;
  const auto image = StringField(document, "image");
  const auto alt = StringField(document, "alt");
  const auto text = StringField(document, "text");
  const auto link = StringField(document, "link");
  if (!image || !alt || !text || !link) return std::nullopt;
  if (Characters(*text) > kMaxTextCharacters || Characters(*alt) > kMaxTextCharacters) {
    return std::nullopt;
  }
  const auto image_url = AdAddress(*image, from, Schemes::kHttpsOrSameOrigin);
  if (!image_url) return std::nullopt;
  return AdCreative{*image_url, *alt, *text,
                    AdAddress(*link, from, Schemes::kHttpsOnly).value_or("")};
}

}  // namespace web
