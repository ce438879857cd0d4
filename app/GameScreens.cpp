#include "app/GameScreens.h"

#include "app/KeptGameScreen.h"
#include "game/Start_Game.h"
#include "menu/menu_kontrol.h"

namespace app {

engine::ScreenCatalog GameScreens(GameKeeper* keeper) {
  engine::ControllerFactory game = engine::MakeController<Start_Game>;
  if (keeper != nullptr) {
    game = [keeper](const platform::Services& services, engine::Layout& layout,
                    const engine::FieldFaultHandler& on_fault) {
      return std::make_unique<KeptGameScreen>(services, layout, on_fault, *keeper);
    };
  }
  return {{"menu", engine::MakeController<menu_kontrol>}, {"oyun", std::move(game)}};
}

}  // namespace app
