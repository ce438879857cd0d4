#pragma once

#include "platform/Text.h"

namespace web {

// The game's text service in the page: a text upper-cased by the device's culture
// (LocaleUpperCase.h), then isolated for display (BidiIsolation.h). The game
// upper-cases only the team names and only to show them, so this is the one place
// every name passes on its way to the page, while the names as stored stay as they
// were typed; the labels that show them get whole lines ("KURT = 3") and could no
// longer tell the name from the rest.
class LocaleDisplayText final : public platform::Text {
 public:
  std::string ToUpper(std::string_view text) const override;
  std::string FirstCharacters(std::string_view text, std::size_t count) const override;
};

}  // namespace web
