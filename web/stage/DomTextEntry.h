#pragma once

#include <optional>
#include <string>

#include "web/stage/DomCharacterLimit.h"
#include "web/stage/DomShown.h"

namespace web {

// An <input> the players type into, which takes at most as many characters as its
// data-max-characters says (DomCharacterLimit), when it says.
class DomTextEntry final : public DomShown<platform::TextEntry> {
 public:
  DomTextEntry(emscripten::val element, const DomChanges& changes);
  std::string Text() const override;

 private:
  std::optional<DomCharacterLimit> limit_;
};

}  // namespace web
