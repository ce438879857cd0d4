#pragma once

#include <optional>
#include <string_view>

#include "app/FilmDeck.h"
#include "app/Keeper.h"
#include "app/KeptGame.h"
#include "app/Phase.h"
#include "app/TurnSnapshot.h"
#include "engine/AnyController.h"
#include "game/Start_Game.h"

namespace app {

// The game screen with what the evening adds around its controller, which stays as it
// is: the game kept from the moment it opens (and put back as it was kept, between
// turns), an undo of the last "Doğru" or "Pas", no film drawn in vain from the deck
// (the one a correct answer draws for no one to see goes back), and what the page shows of the turn
// (the passes spent, the clock's last seconds, the point just scored, the film a
// time-up took) told as the game stands, in layout fields of the app's own. A pause
// also silences the screen's sounds: the warning's last buzzer must not sound over a
// paused turn (nor a chime still ringing), and nothing plays them again at the resume.
class GameScreen final : public engine::ControllerOf<Start_Game> {
 public:
  GameScreen(const platform::Services& services, engine::Layout& layout,
             const engine::FieldFaultHandler& on_fault, Keeper& keeper, Phase& phase,
             std::optional<KeptGame> to_put_back, FilmDeck* deck);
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

  platform::Element* geri_al = nullptr;        // the undo's control
  platform::Element* pas_bitti = nullptr;      // on show while no pass is left
  platform::Element* son_saniyeler = nullptr;  // on show in the clock's last seconds
  platform::TextLabel* puan_flas = nullptr;    // the point just scored, for a moment
  platform::TextLabel* sure_film = nullptr;    // the film whose time ran out

 private:
  void OfferUndo(const TurnSnapshot& before);
  void CountUndo();
  void EndUndo();
  void Follow(std::string_view operation, const TurnSnapshot& before);
  void ShowTurn(std::string_view operation, const TurnSnapshot& before);
  KeptGame Game() const;

  platform::Services services_;
  engine::StandIns stand_ins_;
  Keeper& keeper_;
  Phase& phase_;
  GameSettings settings_;
  std::optional<KeptGame> to_put_back_;
  FilmDeck* deck_;  // what the game draws from, while no film may come back
  std::optional<TurnSnapshot> undo_;
  bool undo_counting_ = false;  // its five seconds run: no interstitial covers it
};

}  // namespace app
