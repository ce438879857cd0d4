#pragma once

#include <string_view>
#include <vector>

// What web/index.html shows where, as the fake layouts play it: the fields around each
// control (outermost first, the control's own field last), all of which must be shown
// for a player to reach it, and the fields each screen starts hidden; the controllers'
// and, for a layout of the evening's screens, the app's. The browser test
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

// What the evening adds around the controllers (app/MenuScreen, app/GameScreen).
inline const std::vector<ControlPlace> kEveningControlPlaces = {
    {"menu", "oyunaDon", {"butonlar", "kayitli_oyun"}},
    {"menu", "yeniOyun", {"yeni_oyun_sor"}},
    {"menu", "vazgec", {"yeni_oyun_sor"}},
    {"oyun", "geriAl", {"geri_al"}},
    {"oyun", "ozet", {"skor_panel"}},
    {"oyun", "paylas", {"ozet_panel"}},
    {"oyun", "ozetKapat", {"ozet_panel"}},
    {"oyun", "paylas", {"kazanan"}},
    {"oyun", "yeniden", {"kazanan"}},
    {"oyun", "mainMenu", {"kazanan"}},
    {"oyun", "geriAl", {"kazanan", "kazanan_geri_al"}},
};

inline const std::vector<HiddenAtLoad> kHiddenAtLoad = {
    {"menu", {"ayarlar", "hakkinda", "sesac"}},
    {"oyun", {"skor_panel", "stopButton", "start_time", "basla", "pause", "dialog_panel"}},
};

inline const std::vector<HiddenAtLoad> kEveningHiddenAtLoad = {
    {"menu", {"kayitli_oyun", "yeni_oyun_sor"}},
    {"oyun", {"geri_al", "pas_bitti", "son_saniyeler", "devir_a_arti", "devir_b_arti", "sira_b",
              "ozet_panel", "kazanan", "kazanan_geri_al"}},
};

}  // namespace harness
