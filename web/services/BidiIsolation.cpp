#include "web/services/BidiIsolation.h"

#include <array>

namespace web {
namespace {

// In UTF-8. A lead byte never follows inside another character, so these match only
// whole characters.
constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";  // U+2068
constexpr std::string_view kPopIsolate = "\xE2\x81\xA9";          // U+2069
constexpr std::array<std::string_view, 3> kIsolateOpeners = {
    "\xE2\x81\xA6", "\xE2\x81\xA7", kFirstStrongIsolate};  // U+2066 LRI, U+2067 RLI, FSI
// Bidirectional class B: line feed, carriage return, U+001C-U+001E, NEL, U+2029.
constexpr std::array<std::string_view, 7> kParagraphSeparators = {
    "\n", "\r", "\x1C", "\x1D", "\x1E", "\xC2\x85", "\xE2\x80\xA9"};

template <std::size_t N>
std::string_view MatchAt(std::string_view text, const std::array<std::string_view, N>& candidates) {
  for (const std::string_view candidate : candidates) {
    if (text.starts_with(candidate)) return candidate;
  }
  return {};
}

}  // namespace

std::string IsolatedForDisplay(std::string_view text) {
  std::string shown(kFirstStrongIsolate);
  int open = 0;
  while (!text.empty()) {
    if (const std::string_view opener = MatchAt(text, kIsolateOpeners); !opener.empty()) {
      ++open;
      shown += opener;
      text.remove_prefix(opener.size());
    } else if (text.starts_with(kPopIsolate)) {
      if (open > 0) {
        --open;
        shown += kPopIsolate;
      }
      text.remove_prefix(kPopIsolate.size());
    } else if (const std::string_view end = MatchAt(text, kParagraphSeparators); !end.empty()) {
      shown += ' ';
      text.remove_prefix(end.size());
    } else {
      shown += text.front();
      text.remove_prefix(1);
    }
  }
  for (; open > 0; --open) shown += kPopIsolate;
  shown += kPopIsolate;
  return shown;
}

}  // namespace web
