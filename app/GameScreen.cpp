#include "app/GameScreen.h"

#include "app/GameNames.h"
#include "app/OwnOperations.h"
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
          store.GetString(stored_settings::kTeamAName), store.GetString(stored_settings::kTeamBName)};
}

}  // namespace

GameScreen::GameScreen(const platform::Services& services, engine::Layout& layout,
                       const engine::FieldFaultHandler& on_fault, Keeper& keeper, Phase& phase,
                       std::optional<KeptGame> to_put_back, FilmDeck* deck)
    : ControllerOf(services, layout, on_fault),
      services_(services),
      keeper_(keeper),
      phase_(phase),
      to_put_back_(std::move(to_put_back)),
      deck_(deck) {
  engine::Bind(*this, layout, stand_ins_, on_fault);
}

GameScreen::~GameScreen() { phase_ = Phase::kNoGame; }

const platform::LayoutContract<GameScreen>& GameScreen::Contract() {
#define FIELD(name) {#name, &GameScreen::name}
  static const platform::LayoutContract<GameScreen> contract{
      .fields = {FIELD(geri_al), FIELD(pas_bitti), FIELD(son_saniyeler), FIELD(puan_flas),
                 FIELD(sure_film)},
      .operations = {FIELD(geriAl), FIELD(geriAlSayac)},
  };
#undef FIELD
  return contract;
}

// The kept score is in place before the controller's start-up, which writes the score
// lines as for a new game; the team label follows the game's rule after it (the
// start-up always names team A). The menu put the kept settings in the store.
void GameScreen::Start() {
  keeper_.DropFailedPutBack(names::kGameScreen);
  Start_Game& game = controller();
  if (to_put_back_) {
    keeper_.PuttingBack();
    game.teamApuan = to_put_back_->score.points_a;
    game.teamBpuan = to_put_back_->score.points_b;
    game.GameSayac = to_put_back_->score.turn_counter;
  }
  ControllerOf::Start();
  settings_ = StoredSettings(services_.preferences);
  if (to_put_back_) {
    game.team_name->SetText(game.GameSayac % 2 == 0 ? game.atakimi : game.btakimi);
    keeper_.PutBack();
  }
  phase_ = Phase::kBetweenTurns;
  keeper_.Keep(Game());
  ShowTurn({}, SnapshotOf(game));
}

bool GameScreen::Run(std::string_view operation) {
  if (const auto* own = OwnOperation<GameScreen>(operation)) {
    (this->*own->run)();
    return true;
  }
  const TurnSnapshot before = SnapshotOf(controller());
  if (!ControllerOf::Run(operation)) return false;
  Follow(operation, before);
  return true;
}

bool GameScreen::Has(std::string_view operation) const {
  return OwnOperation<GameScreen>(operation) != nullptr || ControllerOf::Has(operation);
}

void GameScreen::geriAl() {
  if (!undo_) return;
  const TurnSnapshot before = *undo_;
  EndUndo();
  PutBackPaused(controller(), before);
  controller().giris_ses->Stop();
  phase_ = Phase::kPaused;
  keeper_.Keep(Game());
  ShowTurn(names::kUndo, before);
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

// Out of sight, and not counted, while an interstitial covers the screen.
void GameScreen::CountUndo() {
  const auto& ad = controller().interstitial;
  const bool covered = ad && ad->Showing();
  geri_al->SetShown(!covered);
  if (!covered && undo_counting_) return;
  undo_counting_ = !covered;
  auto& scheduler = services_.scheduler;
  scheduler.CancelInvoke(names::kUndoTick);
  const double wait = covered ? kCoveredLookSeconds : kUndoSeconds;
  scheduler.InvokeRepeating(names::kUndoTick, wait, wait);
}

// A new step's offer replaces the last one's, with the control left on show.
void GameScreen::OfferUndo(const TurnSnapshot& before) {
  undo_ = before;
  undo_counting_ = false;
  CountUndo();
}

void GameScreen::EndUndo() {
  undo_.reset();
  undo_counting_ = false;
  services_.scheduler.CancelInvoke(names::kUndoTick);
  geri_al->SetShown(false);
}

// Only a new step of play ends the undo's offer: the score panel and the clock's
// running ticks change nothing it would undo. A pass with none left changes nothing.
void GameScreen::Follow(std::string_view operation, const TurnSnapshot& before) {
  Start_Game& game = controller();
  if (operation == names::kPause) game.giris_ses->Stop();
  if (operation == names::kCorrect && deck_ != nullptr) deck_->PutBackLast();
  phase_ = After(operation, phase_, game);
  const bool step = operation == names::kCorrect ||
                    (operation == names::kPass && SnapshotOf(game) != before);
  if (step) {
    OfferUndo(before);
  } else if (operation != kScorePanel && operation != names::kPass &&
             !(operation == names::kTick && phase_ == Phase::kTurnRunning)) {
    EndUndo();
  }
  keeper_.Keep(Game());
  ShowTurn(operation, before);
}

void GameScreen::ShowTurn(std::string_view operation, const TurnSnapshot& before) {
  const Start_Game& game = controller();
  pas_bitti->SetShown(game.pasHakki == 0);
  son_saniyeler->SetShown(game.timer >= 1 && game.timer <= kLastSeconds);
  if (operation == names::kCorrect) {
    const bool team_a = before.score.turn_counter % 2 == 0;
    puan_flas->SetText(team_a ? game::ScoreLine(game.atakimi, game.teamApuan)
                              : game::ScoreLine(game.btakimi, game.teamBpuan));
    puan_flas->SetShown(true);
  } else if (operation != kScorePanel && operation != names::kTick) {
    puan_flas->SetShown(false);
  }
  if (operation == names::kTick && phase_ == Phase::kTimeUp) {
    sure_film->SetText(game.filmname[game.rastgele]);
  }
}

KeptGame GameScreen::Game() const {
  return {settings_, ScoreOf(controller())};
}

}  // namespace app
