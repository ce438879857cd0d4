#pragma once

#include <optional>
#include <string>

#include <emscripten/val.h>

#include "platform/Elements.h"
#include "web/bridge/JsText.h"

namespace web {

// A picture asset by its slot name ("s17") and the address of its image, both made
// JavaScript strings once, at the first showing, and kept.
class DomSprite final : public platform::Sprite {
 public:
  DomSprite(std::string name, std::string url) : name_(std::move(name)), url_(std::move(url)) {}
  const std::string& Name() const { return name_; }
  const std::string& Url() const { return url_; }
  const emscripten::val& NameInJs() const { return InJs(name_, name_in_js_); }
  const emscripten::val& UrlInJs() const { return InJs(url_, url_in_js_); }

 private:
  static const emscripten::val& InJs(const std::string& text,
                                     std::optional<emscripten::val>& kept) {
    if (!kept) kept = TextToJs(text);
    return *kept;
  }

  std::string name_;
  std::string url_;
  mutable std::optional<emscripten::val> name_in_js_;
  mutable std::optional<emscripten::val> url_in_js_;
};

}  // namespace web
