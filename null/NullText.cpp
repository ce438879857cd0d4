#include "null/NullText.h"

namespace null {

// A UTF-8 continuation byte (10xxxxxx) never starts a code point.
std::string NullText::FirstCharacters(std::string_view text, std::size_t count) const {
  std::size_t end = 0;
  for (std::size_t started = 0; end < text.size(); ++end) {
    const bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
    if (starts && started++ == count) break;
  }
  return std::string(text.substr(0, end));
}

}  // namespace null
