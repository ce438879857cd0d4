#pragma once

#include "fakes/ShowState.h"

namespace fakes {

// An element of any kind whose show/hide its ShowState remembers.
template <class Base>
class Shows : public Base, public ShowState {
 public:
  void SetShown(bool shown) override { Set(shown); }
};

}  // namespace fakes
