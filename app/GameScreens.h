#pragma once

#include <string_view>

#include "engine/ScreenCatalog.h"

// The game put together: which screen name builds which controller, and where it opens.
namespace app {

// The game's two screens by name: "menu" and "oyun".
engine::ScreenCatalog GameScreens();

inline constexpr std::string_view kFirstScreen = "menu";

}  // namespace app
