#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a charades actor signs before acting a title: how many words it has and how many
// syllables each word has, as the title is said.
namespace game {

// The title as it is said: its spoken form from kSpokenTitles, or the title itself.
std::string_view SpokenForm(std::string_view title);

// The words of the spoken form, split at white space; a hyphen or an apostrophe joins
// the parts either side into one word. The views point into the title or the table.
std::vector<std::string_view> SpokenWords(std::string_view title);

// A Turkish word has one syllable per vowel (a e ı i o ö u ü, with â î û), in either case.
int SyllableCount(std::string_view word);

// The syllables of each spoken word, in order.
std::vector<int> WordSyllables(std::string_view title);

// The actor's strip, "3 kelime · 2 · 1 · 3" (the space before each dot a no-break one);
// empty for a title without words.
std::string GestureStrip(std::string_view title);

}  // namespace game
