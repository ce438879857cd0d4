#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Characters as a player counts them, by the browser's own rules (Intl.Segmenter's
// grapheme clusters; code points where a browser lacks it).
namespace web {

// The text's first `count` characters, never half of one.
std::string FirstCharacters(std::string_view text, std::size_t count);

}  // namespace web
