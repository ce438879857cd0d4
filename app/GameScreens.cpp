#include "app/GameScreens.h"

#include "app/GameNames.h"
#include "game/Start_Game.h"
#include "menu/menu_kontrol.h"

namespace app {

engine::ScreenCatalog GameScreens() {
  engine::ScreenCatalog screens;
  screens.emplace(names::kMenuScreen, engine::MakeController<menu_kontrol>);
  screens.emplace(names::kGameScreen, engine::MakeController<Start_Game>);
  return screens;
}

}  // namespace app
