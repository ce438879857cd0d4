#include "game/FilmGestures.h"

#include <algorithm>
#include <array>

#include "game/SpokenTitles.h"

namespace game {
namespace {

// Both cases, in UTF-8: the dotted İ and the dotless ı are letters of their own.
constexpr std::array<std::string_view, 22> kVowels = {
    "a", "e", "ı", "i", "o", "ö", "u", "ü", "â", "î", "û",
    "A", "E", "I", "İ", "O", "Ö", "U", "Ü", "Â", "Î", "Û",
};

constexpr std::string_view kSpaces = " \t\n\r\f\v";

// A no-break space before the dot: a strip that wraps never starts a line with one.
constexpr std::string_view kSeparator = "\u00a0· ";

// The length of the vowel that `text` starts with, or 0.
std::size_t VowelAt(std::string_view text) {
  for (std::string_view vowel : kVowels) {
    if (text.starts_with(vowel)) return vowel.size();
  }
  return 0;
}

}  // namespace

std::string_view SpokenForm(std::string_view title) {
  const auto entry = std::find_if(kSpokenTitles.begin(), kSpokenTitles.end(),
                                  [title](const SpokenTitle& said) { return said.title == title; });
  return entry == kSpokenTitles.end() ? title : entry->spoken;
}

std::vector<std::string_view> SpokenWords(std::string_view title) {
  const std::string_view spoken = SpokenForm(title);
  std::vector<std::string_view> words;
  for (std::size_t start = spoken.find_first_not_of(kSpaces); start != std::string_view::npos;) {
    const std::size_t end = std::min(spoken.find_first_of(kSpaces, start), spoken.size());
    words.push_back(spoken.substr(start, end - start));
    start = spoken.find_first_not_of(kSpaces, end);
  }
  return words;
}

int SyllableCount(std::string_view word) {
  int syllables = 0;
  // A byte that starts no vowel moves on by one: the rest of its character starts none.
  while (!word.empty()) {
    const std::size_t vowel = VowelAt(word);
    syllables += vowel > 0 ? 1 : 0;
    word.remove_prefix(std::max<std::size_t>(vowel, 1));
  }
  return syllables;
}

std::vector<int> WordSyllables(std::string_view title) {
  std::vector<int> syllables;
  for (std::string_view word : SpokenWords(title)) syllables.push_back(SyllableCount(word));
  return syllables;
}

std::string GestureStrip(std::string_view title) {
  const std::vector<int> syllables = WordSyllables(title);
  if (syllables.empty()) return {};
  std::string strip = std::to_string(syllables.size()) + " kelime";
  for (int count : syllables) {
    strip += kSeparator;
    strip += std::to_string(count);
  }
  return strip;
}

}  // namespace game
