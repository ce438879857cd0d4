#pragma once

#include <string_view>
#include <vector>

// What web/index.html shows where, as the fake layouts play it: the fields around each
// control (outermost first, the control's own field last), all of which must be shown
// for a player to reach it, and the fields each screen starts hidden. The browser test
// controls.test.mjs holds these tables against the page.
namespace harness {

struct ControlPlace {
  std::string_view screen;
  std::string_view operation;
  std::vector<std::string_view> holders;
};

struct HiddenAtLoad {
  std::string_view screen;
  std::vector<std::string_view> fields;
};

inline const std::vector<ControlPlace> kControlPlaces = {
    {"menu", "oyun", {"butonlar"}},
    {"menu", "ayar", {"butonlar"}},
    {"menu", "bilgi", {"butonlar"}},
    {"menu", "timeSettings", {"ayarlar", "dropdown"}},
    {"menu", "pasSettings", {"ayarlar", "dropdown2"}},
    {"menu", "kaydet", {"ayarlar"}},
    {"menu", "ana_menu", {"hakkinda"}},
    {"menu", "ses_ac", {"sesac"}},
    {"menu", "ses_kapat", {"seskapat"}},
    {"oyun", "mainMenu", {}},
    {"oyun", "skor", {}},
    {"oyun", "stop", {"stopButton"}},
    {"oyun", "pas", {"start_time"}},
    {"oyun", "dogru", {"start_time"}},
    {"oyun", "GameStart", {"basla"}},
    {"oyun", "againPlay", {"pause"}},
    {"oyun", "devam_et", {"dialog_panel"}},
};

inline const std::vector<HiddenAtLoad> kHiddenAtLoad = {
    {"menu", {"ayarlar", "hakkinda", "sesac"}},
    {"oyun", {"skor_panel", "stopButton", "start_time", "basla", "pause", "dialog_panel"}},
};

}  // namespace harness
