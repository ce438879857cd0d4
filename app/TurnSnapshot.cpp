/*
 * Copies a turn's state out of the game screen's controller and writes it back. The controller's
 * fields are the only state involved, and the labels, picture and buttons are set again from them.
 */
#include "app/TurnSnapshot.h"

#include "game/GameDisplay.h"

namespace app {

Score ScoreOf(const Start_Game& game) { return {game.teamApuan, game.teamBpuan, game.GameSayac}; }

TurnSnapshot SnapshotOf(const Start_Game& game) {
  return {ScoreOf(game), game.timer, game.pasHakki, game.rastgele};
}

void PutBackPaused(Start_Game& game, const TurnSnapshot& snapshot) {
  // The numbers go in first, because the texts and the picture below are worked out from them.
  game.teamApuan = snapshot.score.points_a;
  game.teamBpuan = snapshot.score.points_b;
  game.GameSayac = snapshot.score.turn_counter;
  game.timer = snapshot.seconds_left;
  game.pasHakki = snapshot.passes_left;
  game.rastgele = snapshot.film;
  game.Apuan->SetText(game::ScoreLine(game.atakimi, game.teamApuan));
  game.Bpuan->SetText(game::ScoreLine(game.btakimi, game.teamBpuan));
  game.team_name->SetText(game.GameSayac % 2 == 0 ? game.atakimi : game.btakimi);
  game.time_text->SetText(game::ClockLabel(game.timer));
  game.pas_isim->SetText(game::PassesLabel(game.pasHakki));
  game.randomImage->SetSprite(game.images[game.rastgele]);
  game.film_isim->SetText(game.filmname[game.rastgele]);
  game.film_isim->SetShown(true);
  game.start_time->SetShown(true);
  game.basla->SetShown(false);
  game.stopButton->SetShown(true);
  game.arkaplan->SetTint(game::kRunningTurnTint);
  // Comes last, so that the pause acts on a screen already set up as a running turn.
  game.stop();
}

}  // namespace app
