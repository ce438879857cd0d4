#include "fakes/TurkishText.h"

#include <array>
#include <utility>

namespace fakes {
namespace {

// Checked before the ASCII rule, so that the dotted i keeps its dot.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTurkish = {{
    {"i", "İ"}, {"ı", "I"}, {"ç", "Ç"}, {"ğ", "Ğ"}, {"ö", "Ö"}, {"ş", "Ş"}, {"ü", "Ü"},
}};

// The code point that starts at `at`, and where the next one starts.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t point = length == 1 ? lead : lead & (0x7F >> length);
  std::size_t next = at + 1;
  for (; next < text.size() && next < at + length; ++next) {
    point = (point << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
  }
  return {point, next};
}

constexpr char32_t kJoiner = 0x200D;

bool Combining(char32_t point) { return point >= 0x300 && point <= 0x36F; }

}  // namespace

std::string TurkishText::FirstCharacters(std::string_view text, std::size_t count) const {
  std::size_t end = 0;
  for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
    auto [point, next] = CodePointAt(text, end);
    end = next;
    while (end < text.size()) {
      const auto [following, after] = CodePointAt(text, end);
      if (!Combining(following) && following != kJoiner && point != kJoiner) break;
      point = following;
      end = after;
    }
  }
  return std::string(text.substr(0, end));
}

std::string TurkishText::ToUpper(std::string_view text) const {
  std::string upper;
  std::size_t at = 0;
  while (at < text.size()) {
    bool mapped = false;
    for (const auto& [lower, capital] : kTurkish) {
      if (text.substr(at).starts_with(lower)) {
        upper += capital;
        at += lower.size();
        mapped = true;
        break;
      }
    }
    if (mapped) continue;
    const char c = text[at++];
    upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return upper;
}

}  // namespace fakes
