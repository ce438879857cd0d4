#include "fakes/TurkishText.h"

#include <array>
#include <utility>

namespace fakes {
namespace {

// Checked before the ASCII rule, so that the dotted i keeps its dot.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTurkish = {{
    {"i", "İ"}, {"ı", "I"}, {"ç", "Ç"}, {"ğ", "Ğ"}, {"ö", "Ö"}, {"ş", "Ş"}, {"ü", "Ü"},
}};

}  // namespace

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
