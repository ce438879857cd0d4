#pragma once

#include <string_view>

#include "app/KeptPlay.h"
#include "engine/AnyController.h"
#include "game/Start_Game.h"

namespace app {

// The game screen with a keeper beside it. A kept play comes back through the
// controller's own start-up: the scores and the turn counter are in place before it
// runs, so it writes the score lines as it does for a new game, and the team label
// follows the game's rule after it (the start-up always names team A); the settings
// come back the usual way, through the stored settings. After each operation the
// keeper hears where the play stands. A pause also silences the screen's sounds: the
// warning's last buzzer must not sound over a paused turn (nor a chime still ringing),
// and nothing plays them again at the resume.
class KeptGameScreen final : public engine::ControllerOf<Start_Game> {
 public:
  KeptGameScreen(const platform::Services& services, engine::Layout& layout,
                 const engine::FieldFaultHandler& on_fault, GameKeeper& keeper);

  void Start() override;
  bool Run(std::string_view operation) override;

 private:
  KeptPlay Play();

  GameKeeper& keeper_;
};

}  // namespace app
