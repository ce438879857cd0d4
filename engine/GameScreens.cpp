#include "engine/GameScreens.h"

#include "game/Start_Game.h"
#include "menu/menu_kontrol.h"

namespace engine {

ScreenCatalog GameScreens() {
  return {{"menu", MakeScreen<menu_kontrol>}, {"oyun", MakeScreen<Start_Game>}};
}

}  // namespace engine
