// The names and kinds each screen's layout binds to, written out by hand so that a
// renamed, missing, extra or retyped field or operation shows up here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/Start_Game.h"
#include "menu/menu_kontrol.h"

namespace {

using Kinds = std::map<std::string, std::string>;

// In the order of the alternatives of LayoutContract::Member.
constexpr const char* kKindNames[] = {"element", "label",  "entry", "picture",
                                      "dropdown", "sprite", "clip"};

template <class Controller>
Kinds FieldKinds() {
  Kinds kinds;
  for (const auto& field : Controller::Contract().fields) {
    const bool fresh = kinds.emplace(field.name, kKindNames[field.member.index()]).second;
    EXPECT_TRUE(fresh) << "field listed twice: " << field.name;
  }
  return kinds;
}

template <class Controller>
std::set<std::string> OperationNames() {
  std::set<std::string> names;
  for (const auto& operation : Controller::Contract().operations) {
    EXPECT_NE(operation.run, nullptr) << operation.name;
    EXPECT_TRUE(names.emplace(operation.name).second) << "listed twice: " << operation.name;
  }
  return names;
}

TEST(LayoutContract, GameScreenFieldsHaveTheirNamesAndKinds) {
  Kinds expected = {
      {"time_text", "label"},      {"team_name", "label"},   {"Apuan", "label"},
      {"Bpuan", "label"},          {"film_isim", "label"},   {"pas_isim", "label"},
      {"dialog_panel", "element"}, {"pause", "element"},     {"skor_panel", "element"},
      {"basla", "element"},        {"start_time", "element"}, {"randomImage", "picture"},
      {"arkaplan", "picture"},     {"dogru_ses", "clip"},    {"timeout", "clip"},
      {"stopButton", "element"},
  };
  for (int slot = 0; slot <= 348; ++slot) expected.emplace("s" + std::to_string(slot), "sprite");
  EXPECT_EQ(FieldKinds<Start_Game>(), expected);
}

TEST(LayoutContract, GameScreenOperationsHaveTheirNames) {
  const std::set<std::string> expected = {"GameStart", "dogru",    "pas",       "stop",
                                          "againPlay", "devam_et", "skor",      "mainMenu",
                                          "StartTime", "time",     "randomfilm"};
  EXPECT_EQ(OperationNames<Start_Game>(), expected);
}

TEST(LayoutContract, MenuScreenFieldsHaveTheirNamesAndKinds) {
  const Kinds expected = {
      {"atakimi", "entry"},    {"btakimi", "entry"},    {"dropdown", "dropdown"},
      {"dropdown2", "dropdown"}, {"ayarlar", "element"}, {"butonlar", "element"},
      {"hakkinda", "element"}, {"basla_ses", "clip"},   {"ayar_ses", "clip"},
      {"ana_ses", "clip"},     {"sesac", "picture"},    {"seskapat", "picture"},
  };
  EXPECT_EQ(FieldKinds<menu_kontrol>(), expected);
}

TEST(LayoutContract, MenuScreenOperationsHaveTheirNames) {
  const std::set<std::string> expected = {"oyun",  "ses_ac", "ses_kapat",    "ayar",       "kaydet",
                                          "bilgi", "ana_menu", "timeSettings", "pasSettings"};
  EXPECT_EQ(OperationNames<menu_kontrol>(), expected);
}

}  // namespace
