#pragma once

#include <string_view>

#include "platform/LayoutContract.h"

namespace app {

// The operation of that name among those a screen of the app adds to its controller's
// (its own layout contract); nullptr when it adds none of that name.
template <class Screen>
const typename platform::LayoutContract<Screen>::Operation* OwnOperation(std::string_view name) {
  for (const auto& operation : Screen::Contract().operations) {
    if (operation.name == name) return &operation;
  }
  return nullptr;
}

}  // namespace app
