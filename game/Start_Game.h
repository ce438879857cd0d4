#pragma once

#include <cstdint>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/FilmTitles.h"
#include "platform/LayoutContract.h"
#include "platform/Services.h"

// The game screen ("oyun"): turns, clock, passes, scores, the film draw and the
// interstitial pacing. Field and operation names are the ones its layout binds to.
class Start_Game {
 public:
  explicit Start_Game(const platform::Services& services);

  static const platform::LayoutContract<Start_Game>& Contract();

  // Runs once, when the screen has loaded.
  void Start();

  void GameStart();
  void dogru();
  void pas();
  void stop();
  void againPlay();
  void devam_et();
  void skor();
  void mainMenu();
  void StartTime();
  void time();
  void randomfilm();

  std::int32_t teamApuan = 0;
  std::int32_t teamBpuan = 0;
  std::int32_t GameSayac = 0;
  std::string atakimi;
  std::string btakimi;
  platform::TextLabel* time_text = nullptr;
  platform::TextLabel* team_name = nullptr;
  platform::TextLabel* Apuan = nullptr;
  platform::TextLabel* Bpuan = nullptr;
  platform::TextLabel* film_isim = nullptr;
  platform::TextLabel* pas_isim = nullptr;
  std::int32_t timer = 0;
  std::int32_t timer2 = 0;
  std::int32_t pasHakki = 0;
  std::int32_t pasHakki2 = 0;
  platform::Element* dialog_panel = nullptr;
  platform::Element* pause = nullptr;
  platform::Element* skor_panel = nullptr;
  platform::Element* basla = nullptr;
  platform::Element* start_time = nullptr;
  platform::Picture* randomImage = nullptr;
  platform::Picture* arkaplan = nullptr;
  platform::AudioSource* giris_ses = nullptr;
  const platform::SoundClip* dogru_ses = nullptr;
  const platform::SoundClip* timeout = nullptr;
  std::unique_ptr<platform::Interstitial> interstitial;
  std::int32_t score = 0;
  platform::Element* stopButton = nullptr;

  // The film catalogue: title i and picture slot i belong together.
  std::vector<std::string> filmname;
  std::vector<const platform::Sprite*> images;
  std::int32_t rastgele = 0;
  // The picture fields s0 to s348: entry i is the field "s<i>", which the layout fills.
  std::vector<const platform::Sprite*> slots =
      std::vector<const platform::Sprite*>(game::kFilmCount);

 private:
  void RequestInterstitial();
  void BuildCatalogue();
  void ResetTurn();
  void PassTurn();
  void ShowTeamOnTurn();
  void ShowPasses();
  void ShowClock();

  platform::Services services_;
  // The title fields s0n to s348n: entry i is title i.
  std::array<std::string, game::kFilmCount> titles_;
};
