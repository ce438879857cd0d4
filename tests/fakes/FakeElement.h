#pragma once

#include "fakes/Shows.h"
#include "platform/Elements.h"

namespace fakes {

class FakeElement final : public Shows<platform::Element> {};

}  // namespace fakes
