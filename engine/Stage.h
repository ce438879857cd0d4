#pragma once

#include <string_view>

#include "engine/Layout.h"

namespace engine {

// The backend's side of loading a screen.
class Stage {
 public:
  virtual ~Stage() = default;
  // Shows the named screen in its layout's initial state and hands out its elements;
  // the layout of the screen shown before is no longer used. nullptr: no such screen.
  virtual Layout* Open(std::string_view screen) = 0;
};

}  // namespace engine
