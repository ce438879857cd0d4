#include "app/KeptGameScreen.h"

namespace app {

KeptGameScreen::KeptGameScreen(const platform::Services& services, engine::Layout& layout,
                               const engine::FieldFaultHandler& on_fault, GameKeeper& keeper)
    : ControllerOf(services, layout, on_fault), keeper_(keeper) {}

void KeptGameScreen::Start() {
  Start_Game& game = controller();
  const auto kept = keeper_.TakeKeptPlay();
  if (kept) {
    game.teamApuan = kept->team_a_points;
    game.teamBpuan = kept->team_b_points;
    game.GameSayac = kept->turn_counter;
  }
  ControllerOf::Start();
  if (kept) game.team_name->SetText(game.GameSayac % 2 == 0 ? game.atakimi : game.btakimi);
  keeper_.Played(Play());
}

bool KeptGameScreen::Run(std::string_view operation) {
  const bool found = ControllerOf::Run(operation);
  if (operation == "stop" && controller().giris_ses != nullptr) controller().giris_ses->Stop();
  keeper_.Played(Play());
  return found;
}

KeptPlay KeptGameScreen::Play() {
  const Start_Game& game = controller();
  return {game.teamApuan, game.teamBpuan, game.GameSayac};
}

}  // namespace app
