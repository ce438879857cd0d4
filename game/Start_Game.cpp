#include "game/Start_Game.h"

#include <algorithm>

#include "ads/Interstitials.h"
#include "game/FilmTitles.h"
#include "game/GameDisplay.h"
#include "menu/StoredSettings.h"

namespace {

using game::kBetweenTurnsTint;
using game::kRunningTurnTint;
using game::ScoreLine;
constexpr double kClockPeriodSeconds = 1.0;
constexpr std::int32_t kWarningSecond = 5;
constexpr std::string_view kClockOperation = "time";
constexpr std::string_view kMenuScreen = "menu";

// The names of the picture fields, "s0" to "s348", kept for the contract's views.
const std::array<std::string, game::kFilmCount>& SlotNames() {
  static const auto names = [] {
    std::array<std::string, game::kFilmCount> made;
    for (std::size_t i = 0; i < made.size(); ++i) made[i] = "s" + std::to_string(i);
    return made;
  }();
  return names;
}

}  // namespace

Start_Game::Start_Game(const platform::Services& services) : services_(services) {
  std::copy(game::kFilmTitles.begin(), game::kFilmTitles.end(), titles_.begin());
}

const platform::LayoutContract<Start_Game>& Start_Game::Contract() {
#define FIELD(name) {#name, &Start_Game::name}
  static const platform::LayoutContract<Start_Game> contract = [] {
    platform::LayoutContract<Start_Game> made{
        .fields = {FIELD(time_text), FIELD(team_name), FIELD(Apuan), FIELD(Bpuan),
                   FIELD(film_isim), FIELD(pas_isim), FIELD(dialog_panel), FIELD(pause),
                   FIELD(skor_panel), FIELD(basla), FIELD(start_time), FIELD(randomImage),
                   FIELD(arkaplan), FIELD(dogru_ses), FIELD(timeout), FIELD(stopButton)},
        .operations = {FIELD(GameStart), FIELD(dogru), FIELD(pas), FIELD(stop),
                       FIELD(againPlay), FIELD(devam_et), FIELD(skor), FIELD(mainMenu),
                       FIELD(StartTime), FIELD(time), FIELD(randomfilm)},
    };
    for (std::size_t i = 0; i < SlotNames().size(); ++i) {
      made.fields.push_back({SlotNames()[i], platform::SpriteSlot<Start_Game>{&Start_Game::slots, i}});
    }
    return made;
  }();
#undef FIELD
  return contract;
}

void Start_Game::Start() {
  auto& store = services_.preferences;
  timer = store.GetInt(stored_settings::kTurnSeconds);
  pasHakki = store.GetInt(stored_settings::kPasses);
  atakimi = services_.text.ToUpper(store.GetString(stored_settings::kTeamAName));
  btakimi = services_.text.ToUpper(store.GetString(stored_settings::kTeamBName));
  team_name->SetText(atakimi);
  ShowPasses();
  Apuan->SetText(ScoreLine(atakimi, teamApuan));
  Bpuan->SetText(ScoreLine(btakimi, teamBpuan));
  services_.device.KeepScreenAwake();
  giris_ses = &services_.audio_source;
  timer2 = timer;
  pasHakki2 = pasHakki;
  RequestInterstitial();
  ads::StartSdk(services_.ads);
  BuildCatalogue();
  basla->SetShown(true);
  arkaplan->SetTint(kBetweenTurnsTint);
}

void Start_Game::GameStart() {
  start_time->SetShown(true);
  basla->SetShown(false);
  stopButton->SetShown(true);
  randomfilm();
  film_isim->SetShown(true);
  StartTime();
  arkaplan->SetTint(kRunningTurnTint);
}

void Start_Game::StartTime() {
  services_.scheduler.InvokeRepeating(kClockOperation, 0.0, kClockPeriodSeconds);
}

void Start_Game::time() {
  timer = timer - 1;
  ShowClock();
  if (timer == kWarningSecond) giris_ses->PlayOneShot(timeout);
  if (timer != 0) return;
  ResetTurn();
  dialog_panel->SetShown(true);
  start_time->SetShown(false);
  stopButton->SetShown(false);
  services_.scheduler.CancelInvoke(kClockOperation);
  PassTurn();
}

void Start_Game::dogru() {
  start_time->SetShown(false);
  basla->SetShown(true);
  stopButton->SetShown(false);
  giris_ses->PlayOneShot(dogru_ses);
  if (GameSayac % 2 == 0) {
    RequestInterstitial();
    teamApuan = teamApuan + 1;
    services_.scheduler.CancelInvoke(kClockOperation);
    Apuan->SetText(ScoreLine(atakimi, teamApuan));
    ResetTurn();
    randomfilm();
  } else {
    teamBpuan = teamBpuan + 1;
    services_.scheduler.CancelInvoke(kClockOperation);
    Bpuan->SetText(ScoreLine(btakimi, teamBpuan));
    ResetTurn();
    randomfilm();
    ads::ShowIfLoaded(*interstitial);
  }
  PassTurn();
}

void Start_Game::pas() {
  if (pasHakki > 0) {
    randomfilm();
    pasHakki = pasHakki - 1;
  }
  ShowPasses();
}

void Start_Game::stop() {
  services_.scheduler.CancelInvoke(kClockOperation);
  pause->SetShown(true);
  start_time->SetShown(false);
  basla->SetShown(false);
}

void Start_Game::againPlay() {
  pause->SetShown(false);
  start_time->SetShown(true);
  basla->SetShown(false);
  StartTime();
}

void Start_Game::devam_et() {
  dialog_panel->SetShown(false);
  basla->SetShown(true);
}

void Start_Game::skor() {
  skor_panel->SetShown(score % 2 == 0);
  score = score + 1;
}

void Start_Game::mainMenu() { services_.screens.Load(kMenuScreen); }

void Start_Game::randomfilm() {
  const auto a = services_.random.Below(static_cast<std::int32_t>(images.size()));
  rastgele = a;
  randomImage->SetSprite(images[a]);
  film_isim->SetText(filmname[rastgele]);
}

void Start_Game::RequestInterstitial() { interstitial = ads::Request(services_.ads); }

void Start_Game::BuildCatalogue() {
  images.assign(slots.begin(), slots.end());
  filmname.assign(titles_.begin(), titles_.end());
}

// Every change of turn gives the next team a full clock and all its passes.
void Start_Game::ResetTurn() {
  timer = timer2;
  pasHakki = pasHakki2;
  ShowClock();
  ShowPasses();
}

void Start_Game::PassTurn() {
  GameSayac = GameSayac + 1;
  ShowTeamOnTurn();
  arkaplan->SetTint(kBetweenTurnsTint);
}

void Start_Game::ShowTeamOnTurn() {
  team_name->SetText(GameSayac % 2 == 0 ? atakimi : btakimi);
}

void Start_Game::ShowPasses() { pas_isim->SetText(game::PassesLabel(pasHakki)); }

void Start_Game::ShowClock() { time_text->SetText(game::ClockLabel(timer)); }
