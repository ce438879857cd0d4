#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/AnyController.h"

namespace engine {

using ControllerFactory = std::function<std::unique_ptr<AnyController>(
    const platform::Services&, Layout&, const FieldFaultHandler&)>;

template <class Controller>
std::unique_ptr<AnyController> MakeController(const platform::Services& services,
                                              Layout& layout,
                                              const FieldFaultHandler& on_fault) {
  return std::make_unique<ControllerOf<Controller>>(services, layout, on_fault);
}

// Which screen name builds which controller: all the engine knows of a game.
using ScreenCatalog = std::map<std::string, ControllerFactory, std::less<>>;

}  // namespace engine
