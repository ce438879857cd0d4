#pragma once

#include <string_view>

#include "engine/ScreenCatalog.h"

// The game put together: which screen name builds which controller, and where it opens.
namespace app {

// The bare controllers by screen name, "menu" and "oyun", with nothing of the evening
// around them (the Evening adds that).
engine::ScreenCatalog GameScreens();

inline constexpr std::string_view kFirstScreen = "menu";

}  // namespace app
