#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/FilmDeck.h"
#include "app/Keeper.h"
#include "app/KeptGame.h"
#include "app/Phase.h"
#include "app/TurnSnapshot.h"
#include "engine/AnyController.h"
#include "game/Start_Game.h"
#include "platform/Share.h"

namespace app {

// The game screen with what the evening adds around its controller, which stays as it
// is: the game kept from the moment it opens (and put back as it was kept, between
// turns), an undo of the last "Doğru" or "Pas", the film of each turn for the evening's
// summary (shown and shared from the score panel), the ending the players chose (the
// first team to the target wins), no film drawn in vain from the deck (the one a
// correct answer draws for no one to see goes back), and what the page shows of the
// turn (the score at the hand-over with the point just scored, the team on turn, the
// actor's strip of the film's words and syllables, the passes spent, the clock's last
// seconds, the film a time-up took) told as the game stands, in layout fields of the
// app's own. A pause also silences the screen's sounds: the warning's last buzzer must
// not sound over a paused turn (nor a chime still ringing), and nothing plays them again
// at the resume.
class GameScreen final : public engine::ControllerOf<Start_Game> {
 public:
  struct Evening {
    Keeper& keeper;
    Phase& phase;
    platform::Share& share;
    FilmDeck* deck;  // what the game draws from, while no film may come back
  };

  GameScreen(const platform::Services& services, engine::Layout& layout,
             const engine::FieldFaultHandler& on_fault, const Evening& evening,
             std::optional<KeptGame> to_put_back);
  ~GameScreen() override;

  static const platform::LayoutContract<GameScreen>& Contract();

  void Start() override;
  bool Run(std::string_view operation) override;
  bool Has(std::string_view operation) const override;

  // For five seconds after a "Doğru" or an effective "Pas" (seconds in which no
  // interstitial covers the screen), the undo puts the turn back as it was before it.
  void geriAl();
  // The undo's clock.
  void geriAlSayac();
  // The evening's summary: shown from the score panel, closed, shared as a picture.
  void ozet();
  void ozetKapat();
  void paylas();
  // After a win: a new game on the same settings.
  void yeniden();

  platform::Element* geri_al = nullptr;        // the undo's control
  platform::Element* pas_bitti = nullptr;      // on show while no pass is left
  platform::Element* son_saniyeler = nullptr;  // on show in the clock's last seconds
  // The score at the hand-over: each team's name and points, the point just scored (+1)
  // beside its team, and which team is on turn.
  platform::TextLabel* devir_a_adi = nullptr;
  platform::TextLabel* devir_a_puani = nullptr;
  platform::Element* devir_a_arti = nullptr;
  platform::TextLabel* devir_b_adi = nullptr;
  platform::TextLabel* devir_b_puani = nullptr;
  platform::Element* devir_b_arti = nullptr;
  platform::Element* sira_b = nullptr;  // on show while team B is on turn
  platform::TextLabel* sure_film = nullptr;    // the film whose time ran out
  platform::TextLabel* film_ipucu = nullptr;   // the film's words and syllables, for the actor
  platform::Element* ozet_panel = nullptr;
  platform::TextLabel* ozet_metni = nullptr;
  platform::Element* kazanan = nullptr;        // the winner, when a team reached the target
  platform::TextLabel* kazanan_adi = nullptr;
  platform::TextLabel* kazanan_skor = nullptr;
  platform::TextLabel* kazanan_ozet = nullptr;
  platform::Element* kazanan_geri_al = nullptr;  // the undo of the winning point, on the winner

 private:
  // A step the undo goes back from: the turn as it stood, and the summary's own count.
  struct Step {
    TurnSnapshot turn;
    std::int32_t passes_spent;
    std::int32_t film_since;
    std::size_t films_played;
  };

  Step Now() const;
  void OfferUndo(const Step& before);
  void CountUndo();
  void EndUndo();
  void Follow(std::string_view operation, const Step& before);
  void Record(std::string_view operation, const Step& before, bool passed);
  void ShowTurn(std::string_view operation, const TurnSnapshot& before);
  void ShowScore(std::string_view operation, const TurnSnapshot& before);
  void Win();
  void Keep();
  std::vector<std::string> Summary() const;
  std::string Teams() const;

  platform::Services services_;
  engine::StandIns stand_ins_;
  Evening evening_;
  GameSettings settings_;
  std::optional<KeptGame> to_put_back_;
  std::vector<PlayedFilm> films_;
  std::int32_t passes_spent_ = 0;  // in the turn on
  std::int32_t film_since_ = 0;    // the clock when the film on show came
  bool won_ = false;
  std::optional<Step> undo_;
  bool undo_counting_ = false;  // its five seconds run: no interstitial covers it
};

}  // namespace app
