#pragma once

#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Audio.h"
#include "platform/Elements.h"

namespace platform {

// The names a controller's screen layout must use: every element reference it expects
// and every operation its controls may run. Screen loaders bind through this table
// alone, so it is the one place the contract lives.
// One of a numbered row of sprite fields ("s0", "s1", ...): entry `index` of the
// controller's array `row`. A row of hundreds is then a table, not hundreds of fields.
template <class Controller>
struct SpriteSlot {
  std::vector<const Sprite*> Controller::*row;
  std::size_t index;
};

template <class Controller>
struct LayoutContract {
  using Member = std::variant<Element* Controller::*, TextLabel* Controller::*,
                              TextEntry* Controller::*, Picture* Controller::*,
                              Dropdown* Controller::*, SpriteSlot<Controller>,
                              const SoundClip* Controller::*>;
  struct Field {
    std::string_view name;
    Member member;
  };
  struct Operation {
    std::string_view name;
    void (Controller::*run)();
  };

  std::vector<Field> fields;
  std::vector<Operation> operations;
};

}  // namespace platform
