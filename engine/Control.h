#pragma once

#include <string_view>

namespace engine {

// A control of the screen on show that runs an operation when a player uses it: a
// button, a drop-down list. The backend hands one to Engine::Tap with each tap.
class Control {
 public:
  virtual ~Control() = default;
  virtual std::string_view Operation() const = 0;
  // Whether a player can reach it at this moment: it belongs to the screen on show and
  // neither it nor anything around it is hidden.
  virtual bool OnShow() const = 0;
};

}  // namespace engine
