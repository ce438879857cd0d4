#pragma once

#include "engine/ScreenHost.h"

namespace engine {

// The game's two screens by name: "menu" and "oyun".
ScreenCatalog GameScreens();

inline constexpr std::string_view kFirstScreen = "menu";

}  // namespace engine
