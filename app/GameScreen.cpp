#include "app/GameScreen.h"

#include <algorithm>

#include "app/GameNames.h"
#include "app/OwnOperations.h"
#include "app/Summary.h"
#include "game/FilmGestures.h"
#include "game/GameDisplay.h"
#include "menu/StoredSettings.h"

namespace app {
namespace {

constexpr double kUndoSeconds = 5.0;
// How often to look whether the interstitial that covers the screen has closed.
constexpr double kCoveredLookSeconds = 0.25;
constexpr std::int32_t kLastSeconds = 5;
constexpr std::string_view kScorePanel = "skor";

// What a step did to the phase of play. A tick that brings the time-up resets the
// clock to the turn's length, which a running clock never shows.
Phase After(std::string_view operation, Phase phase, const Start_Game& game) {
  if (operation == names::kStartTurn || operation == names::kResume) return Phase::kTurnRunning;
  if (operation == names::kCorrect || operation == names::kContinue) return Phase::kBetweenTurns;
  if (operation == names::kPause || operation == names::kUndo) return Phase::kPaused;
  if (operation == names::kTick && phase == Phase::kTurnRunning && game.timer == game.timer2) {
    return Phase::kTimeUp;
  }
  return phase;
}

GameSettings StoredSettings(const platform::Preferences& store) {
  return {store.GetInt(stored_settings::kTurnSeconds), store.GetInt(stored_settings::kPasses),
          store.GetString(stored_settings::kTeamAName), store.GetString(stored_settings::kTeamBName),
          store.GetInt(names::kEndingKey)};
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

}  // namespace

GameScreen::GameScreen(const platform::Services& services, engine::Layout& layout,
                       const engine::FieldFaultHandler& on_fault, const Evening& evening,
                       std::optional<KeptGame> to_put_back)
    : ControllerOf(services, layout, on_fault),
      services_(services),
      evening_(evening),
      to_put_back_(std::move(to_put_back)) {
  engine::Bind(*this, layout, stand_ins_, on_fault);
}

GameScreen::~GameScreen() { evening_.phase = Phase::kNoGame; }

const platform::LayoutContract<GameScreen>& GameScreen::Contract() {
#define FIELD(name) {#name, &GameScreen::name}
  static const platform::LayoutContract<GameScreen> contract{
      .fields = {FIELD(geri_al), FIELD(pas_bitti), FIELD(son_saniyeler), FIELD(devir_a_adi),
                 FIELD(devir_a_puani), FIELD(devir_a_arti), FIELD(devir_b_adi), FIELD(devir_b_puani),
                 FIELD(devir_b_arti), FIELD(sira_b), FIELD(sure_film), FIELD(film_ipucu), FIELD(ozet_panel), FIELD(ozet_metni), FIELD(kazanan),
                 FIELD(kazanan_adi), FIELD(kazanan_skor), FIELD(kazanan_ozet), FIELD(kazanan_geri_al)},
      .operations = {FIELD(geriAl), FIELD(geriAlSayac), FIELD(ozet), FIELD(ozetKapat),
                     FIELD(paylas), FIELD(yeniden)},
  };
#undef FIELD
  return contract;
}

// The kept score is in place before the controller's start-up, which writes the score
// lines as for a new game; the team label follows the game's rule after it (the
// start-up always names team A). The menu put the kept settings in the store; the
// ending is the kept game's own.
void GameScreen::Start() {
  evening_.keeper.DropFailedPutBack(names::kGameScreen);
  Start_Game& game = controller();
  if (to_put_back_) {
    evening_.keeper.PuttingBack();
    game.teamApuan = to_put_back_->score.points_a;
    game.teamBpuan = to_put_back_->score.points_b;
    game.GameSayac = to_put_back_->score.turn_counter;
  }
  ControllerOf::Start();
  settings_ = StoredSettings(services_.preferences);
  if (to_put_back_) {
    settings_.target = to_put_back_->settings.target;
    films_ = to_put_back_->films;
    game.team_name->SetText(game.GameSayac % 2 == 0 ? game.atakimi : game.btakimi);
    evening_.keeper.PutBack();
  }
  evening_.phase = Phase::kBetweenTurns;
  Keep();
  devir_a_adi->SetText(game.atakimi);
  devir_b_adi->SetText(game.btakimi);
  ShowTurn({}, SnapshotOf(game));
}

bool GameScreen::Run(std::string_view operation) {
  if (const auto* own = OwnOperation<GameScreen>(operation)) {
    (this->*own->run)();
    return true;
  }
  const Step before = Now();
  if (!ControllerOf::Run(operation)) return false;
  Follow(operation, before);
  return true;
}

bool GameScreen::Has(std::string_view operation) const {
  return OwnOperation<GameScreen>(operation) != nullptr || ControllerOf::Has(operation);
}

void GameScreen::geriAl() {
  if (!undo_) return;
  const Step before = *undo_;
  EndUndo();
  PutBackPaused(controller(), before.turn);
  controller().giris_ses->Stop();
  films_.resize(before.films_played);
  passes_spent_ = before.passes_spent;
  film_since_ = before.film_since;
  won_ = false;
  kazanan->SetShown(false);
  evening_.phase = Phase::kPaused;
  Keep();
  ShowTurn(names::kUndo, before.turn);
}

// The offer's five seconds are up; or, while an interstitial covered the screen, a look
// whether it has closed, from when the five seconds count.
void GameScreen::geriAlSayac() {
  if (undo_counting_) {
    EndUndo();
  } else {
    CountUndo();
  }
}

// The score panel it opens from closes through its own operation, which counts its
// presses: the summary takes the screen.
void GameScreen::ozet() {
  if (controller().score % 2 == 1) controller().skor();
  ozet_metni->SetText(Joined(Summary()));
  ozet_panel->SetShown(true);
}

void GameScreen::ozetKapat() { ozet_panel->SetShown(false); }

void GameScreen::paylas() { evening_.share.ShareAsPicture("Film Tahmin · " + Teams(), Summary()); }

void GameScreen::yeniden() {
  evening_.keeper.Drop();
  services_.screens.Load(names::kGameScreen);
}

GameScreen::Step GameScreen::Now() const {
  return {SnapshotOf(controller()), passes_spent_, film_since_, films_.size()};
}

// Out of sight, and not counted, while an interstitial covers the screen.
void GameScreen::CountUndo() {
  const auto& ad = controller().interstitial;
  const bool covered = ad && ad->Showing();
  geri_al->SetShown(!covered);
  kazanan_geri_al->SetShown(!covered);
  if (!covered && undo_counting_) return;
  undo_counting_ = !covered;
  auto& scheduler = services_.scheduler;
  scheduler.CancelInvoke(names::kUndoTick);
  const double wait = covered ? kCoveredLookSeconds : kUndoSeconds;
  scheduler.InvokeRepeating(names::kUndoTick, wait, wait);
}

// A new step's offer replaces the last one's, with the control left on show.
void GameScreen::OfferUndo(const Step& before) {
  undo_ = before;
  undo_counting_ = false;
  CountUndo();
}

void GameScreen::EndUndo() {
  undo_.reset();
  undo_counting_ = false;
  services_.scheduler.CancelInvoke(names::kUndoTick);
  geri_al->SetShown(false);
  kazanan_geri_al->SetShown(false);
}

// Only a new step of play ends the undo's offer: the score panel and the clock's
// running ticks change nothing it would undo. A pass with none left changes nothing.
void GameScreen::Follow(std::string_view operation, const Step& before) {
  Start_Game& game = controller();
  if (operation == names::kPause) game.giris_ses->Stop();
  if (operation == names::kCorrect && evening_.deck != nullptr) evening_.deck->PutBackLast();
  evening_.phase = After(operation, evening_.phase, game);
  const bool passed = operation == names::kPass && SnapshotOf(game) != before.turn;
  if (operation == names::kCorrect || passed) {
    OfferUndo(before);
  } else if (operation != kScorePanel && operation != names::kPass &&
             !(operation == names::kTick && evening_.phase == Phase::kTurnRunning)) {
    EndUndo();
  }
  Record(operation, before, passed);
  Keep();
  ShowTurn(operation, before.turn);
}

// The summary's count: each film from when it came on show, each turn's passes, and
// the film that ended each turn; the first team to the target wins.
void GameScreen::Record(std::string_view operation, const Step& before, bool passed) {
  const Start_Game& game = controller();
  if (operation == names::kStartTurn) passes_spent_ = 0;
  if (passed) ++passes_spent_;
  if (operation == names::kStartTurn || passed) film_since_ = game.timer;
  if (operation == names::kCorrect) {
    films_.push_back({before.turn.film, true, film_since_ - before.turn.seconds_left, passes_spent_});
    const std::int32_t target = settings_.target;
    if (target > 0 && std::max(game.teamApuan, game.teamBpuan) >= target) Win();
  }
  if (operation == names::kTick && evening_.phase == Phase::kTimeUp) {
    films_.push_back({game.rastgele, false, film_since_, passes_spent_});
  }
}

void GameScreen::ShowTurn(std::string_view operation, const TurnSnapshot& before) {
  const Start_Game& game = controller();
  pas_bitti->SetShown(game.pasHakki == 0);
  son_saniyeler->SetShown(game.timer >= 1 && game.timer <= kLastSeconds);
  if (operation == names::kTick && evening_.phase == Phase::kTimeUp) {
    sure_film->SetText(game.filmname[game.rastgele]);
  }
  // As the film on show changes: a turn's start, a pass, an undo.
  if (operation == names::kStartTurn || operation == names::kUndo ||
      (operation == names::kPass && game.rastgele != before.film)) {
    film_ipucu->SetText(game::GestureStrip(game.filmname[game.rastgele]));
  }
  ShowScore(operation, before);
}

// Written only as it changes: at the start, a point, a change of turn and an undo. The
// point just scored shows until the next turn starts, also after an interstitial.
void GameScreen::ShowScore(std::string_view operation, const TurnSnapshot& before) {
  const Start_Game& game = controller();
  if (operation.empty() || ScoreOf(game) != before.score || operation == names::kUndo) {
    devir_a_puani->SetText(std::to_string(game.teamApuan));
    devir_b_puani->SetText(std::to_string(game.teamBpuan));
    sira_b->SetShown(game.GameSayac % 2 == 1);
  }
  if (operation == names::kCorrect) {
    const bool team_a = before.score.turn_counter % 2 == 0;
    devir_a_arti->SetShown(team_a);
    devir_b_arti->SetShown(!team_a);
  } else if (operation != kScorePanel && operation != names::kTick) {
    devir_a_arti->SetShown(false);
    devir_b_arti->SetShown(false);
  }
}

// The game is over, and no longer kept; its summary stays on show.
void GameScreen::Win() {
  const Start_Game& game = controller();
  won_ = true;
  kazanan_adi->SetText((game.teamApuan > game.teamBpuan ? game.atakimi : game.btakimi) + " kazandı!");
  kazanan_skor->SetText(Teams());
  kazanan_ozet->SetText(Joined(Summary()));
  kazanan->SetShown(true);
}

void GameScreen::Keep() {
  if (won_) {
    evening_.keeper.Drop();
    return;
  }
  evening_.keeper.Keep({settings_, ScoreOf(controller()), films_});
}

std::vector<std::string> GameScreen::Summary() const {
  const Start_Game& game = controller();
  return SummaryLines(films_, game.atakimi, game.btakimi);
}

std::string GameScreen::Teams() const {
  const Start_Game& game = controller();
  return ScoreOfTeams(ScoreOf(game), game.atakimi, game.btakimi);
}

}  // namespace app
