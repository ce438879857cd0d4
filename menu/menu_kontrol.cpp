#include "menu/menu_kontrol.h"

#include "menu/StoredSettings.h"

namespace {

constexpr std::string_view kGameScreen = "oyun";

}  // namespace

menu_kontrol::menu_kontrol(const platform::Services& services) : services_(services) {}

const platform::LayoutContract<menu_kontrol>& menu_kontrol::Contract() {
#define FIELD(name) {#name, &menu_kontrol::name}
  static const platform::LayoutContract<menu_kontrol> contract{
      .fields = {FIELD(atakimi), FIELD(btakimi), FIELD(dropdown), FIELD(dropdown2),
                 FIELD(ayarlar), FIELD(butonlar), FIELD(hakkinda), FIELD(basla_ses),
                 FIELD(ayar_ses), FIELD(ana_ses), FIELD(sesac), FIELD(seskapat)},
      .operations = {FIELD(oyun), FIELD(ses_ac), FIELD(ses_kapat), FIELD(ayar),
                     FIELD(kaydet), FIELD(bilgi), FIELD(ana_menu), FIELD(timeSettings),
                     FIELD(pasSettings)},
  };
#undef FIELD
  return contract;
}

void menu_kontrol::Start() {
  auto& store = services_.preferences;
  store.SetInt(stored_settings::kPasses, pas);
  store.SetInt(stored_settings::kTurnSeconds, sure);
  StoreNames();
  services_.device.KeepScreenAwake();
  giris_ses = &services_.audio_source;
  giris_ses->PlayOneShot(ana_ses);
}

void menu_kontrol::oyun() {
  giris_ses->Stop();
  giris_ses->PlayOneShot(basla_ses);
  services_.screens.Load(kGameScreen);
}

void menu_kontrol::ses_ac() {
  Click();
  giris_ses->PlayOneShot(ana_ses);
  sesac->SetShown(false);
  seskapat->SetShown(true);
}

void menu_kontrol::ses_kapat() {
  Click();
  giris_ses->Stop();
  sesac->SetShown(true);
  seskapat->SetShown(false);
}

void menu_kontrol::ayar() {
  ayarlar->SetShown(true);
  butonlar->SetShown(false);
  Click();
}

void menu_kontrol::kaydet() {
  a = atakimi->Text();
  b = btakimi->Text();
  butonlar->SetShown(true);
  ayarlar->SetShown(false);
  if (a.empty()) a = menu_choices::kDefaultTeamA;
  if (b.empty()) b = menu_choices::kDefaultTeamB;
  StoreNames();
  services_.preferences.SetInt(stored_settings::kTurnSeconds, sure);
  services_.preferences.SetInt(stored_settings::kPasses, pas);
  Click();
}

void menu_kontrol::bilgi() {
  hakkinda->SetShown(true);
  butonlar->SetShown(false);
  Click();
}

void menu_kontrol::ana_menu() {
  hakkinda->SetShown(false);
  butonlar->SetShown(true);
  Click();
}

void menu_kontrol::timeSettings() {
  const std::int32_t v = dropdown->SelectedIndex();
  if (menu_choices::IsOption(v)) sure = menu_choices::TurnSeconds(v);
}

void menu_kontrol::pasSettings() {
  const std::int32_t v = dropdown2->SelectedIndex();
  if (menu_choices::IsOption(v)) pas = v;
}

void menu_kontrol::StoreNames() {
  services_.preferences.SetString(stored_settings::kTeamAName, a);
  services_.preferences.SetString(stored_settings::kTeamBName, b);
}

void menu_kontrol::Click() { giris_ses->PlayOneShot(ayar_ses); }
