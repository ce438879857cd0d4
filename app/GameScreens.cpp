#include "app/GameScreens.h"

#include "game/Start_Game.h"
#include "menu/menu_kontrol.h"

namespace app {

engine::ScreenCatalog GameScreens() {
  return {{"menu", engine::MakeController<menu_kontrol>},
          {"oyun", engine::MakeController<Start_Game>}};
}

}  // namespace app
