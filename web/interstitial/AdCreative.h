#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <emscripten/val.h>

namespace web {

// What an interstitial shows: its image, the image's alternative text, a line of
// text and the https address its link opens ("" for no link).
struct AdCreative {
  std::string image_url;
  std::string alt;
  std::string text;
  std::string link;
};

// The most a creative may be: beyond these it is not shown at all.
inline constexpr std::size_t kMaxCreativeBytes = 256 * 1024;  // its JSON document
inline constexpr std::size_t kMaxImageBytes = 2 * 1024 * 1024;
// Its image decoded: 64 MB at four bytes a pixel. A few kilobytes of picture can say
// they are far larger (a 20000x20000 picture of one colour: 1.6 GB).
inline constexpr double kMaxImagePixels = 4096.0 * 4096.0;
inline constexpr std::size_t kMaxTextCharacters = 300;  // its text, and its alt text

// The creative a parsed JSON document {image, alt, text, link} describes, its
// addresses read against `from`, the address the document came from; nullopt when the
// document is not an object, a field is there but not a string (null counts as not
// there), a text is too long, or the image is not a web address the page may fetch
// (https, or http on the ad server's own origin; AdAddress.h). A link that is not
// https is left out.
std::optional<AdCreative> ReadCreative(const emscripten::val& document, const std::string& from);

}  // namespace web
