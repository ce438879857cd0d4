#pragma once

#include <cstdint>
#include <string>

#include "menu/MenuChoices.h"
#include "platform/LayoutContract.h"
#include "platform/Services.h"

// The menu screen ("menu"): writes the default settings on every load, lets the
// players choose and save new ones, toggles the music, and starts the game.
class menu_kontrol {
 public:
  explicit menu_kontrol(const platform::Services& services);

  static const platform::LayoutContract<menu_kontrol>& Contract();

  // Runs once, when the screen has loaded.
  void Start();

  void oyun();
  void ses_ac();
  void ses_kapat();
  void ayar();
  void kaydet();
  void bilgi();
  void ana_menu();
  void timeSettings();
  void pasSettings();

  std::int32_t sure = menu_choices::TurnSeconds(0);
  std::int32_t pas = menu_choices::kDefaultPasses;
  std::string a{menu_choices::kDefaultTeamA};
  std::string b{menu_choices::kDefaultTeamB};
  platform::TextEntry* atakimi = nullptr;
  platform::TextEntry* btakimi = nullptr;
  platform::Dropdown* dropdown = nullptr;
  platform::Dropdown* dropdown2 = nullptr;
  platform::Element* ayarlar = nullptr;
  platform::Element* butonlar = nullptr;
  platform::Element* hakkinda = nullptr;
  platform::AudioSource* giris_ses = nullptr;
  const platform::SoundClip* basla_ses = nullptr;
  const platform::SoundClip* ayar_ses = nullptr;
  const platform::SoundClip* ana_ses = nullptr;
  platform::Picture* sesac = nullptr;
  platform::Picture* seskapat = nullptr;

 private:
  void StoreNames();
  void Click();

  platform::Services services_;
};
