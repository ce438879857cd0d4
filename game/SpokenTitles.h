#pragma once

#include <array>
#include <string_view>

namespace game {

// A title that the syllable rule misreads as it is spelt, and how the party says it,
// written in Turkish letters so that the rule reads it right. Each keeps the title's
// words, so that every count the actor signs belongs to a word on the card.
struct SpokenTitle {
  std::string_view title;
  std::string_view spoken;
};

// Digits, letters said by their names, and foreign names said otherwise than spelt.
inline constexpr std::array<SpokenTitle, 14> kSpokenTitles = {{
    {"Behzat Ç", "Behzat Çe"},
    {"GDO Karakedi", "Gedeo Karakedi"},
    {"Amelie", "Ameli"},
    {"Baba 2", "Baba İki"},
    {"Deathnote", "Detnot"},
    {"Erryan'i Kurtarmak", "Errayın'ı Kurtarmak"},
    {"Harry Potter", "Heri Potır"},
    {"İndiana Jones", "İndiana Cons"},
    {"Mr Smith Washingtona Gidiyor", "Mister Smit Vaşingtona Gidiyor"},
    {"Rocky", "Roki"},
    {"Sherlock Jr", "Şerlok Cunyor"},
    {"V For Vandetta", "Vi For Vandetta"},
    {"X-Men", "İks-Men"},
    {"Yurttaş Kane", "Yurttaş Keyn"},
}};

}  // namespace game
