#pragma once

#include <string_view>

#include "app/KeptPlay.h"
#include "engine/ScreenCatalog.h"

// The game put together: which screen name builds which controller, and where it opens.
namespace app {

// The game's two screens by name: "menu" and "oyun". With a keeper, each game screen
// is kept by it (KeptGameScreen).
engine::ScreenCatalog GameScreens(GameKeeper* keeper = nullptr);

inline constexpr std::string_view kFirstScreen = "menu";

}  // namespace app
