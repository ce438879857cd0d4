#pragma once

#include <optional>
#include <string_view>

#include "app/KeptGame.h"
#include "engine/Diagnostics.h"
#include "platform/SessionStore.h"
#include "platform/Text.h"

namespace app {

// The game in play, kept in the session's store so that a reload, a discarded tab or
// the main menu cannot lose it. A record this version cannot read is dropped, never
// misread. A game being put back is marked until its screen's start-up has run: should
// that never finish (the page stopped, an exception cut it short), the next start-up
// drops it and reports it, so that it is never offered again. A store that refuses
// (full, forbidden) keeps nothing, and play goes on.
class Keeper {
 public:
  Keeper(platform::SessionStore& store, const platform::Text& text,
         engine::Diagnostics& diagnostics);

  std::optional<KeptGame> Kept();
  // Writes the game when it differs from what was kept.
  void Keep(const KeptGame& game);
  void Drop();

  void PuttingBack();
  void PutBack();
  // At each screen's start-up, before it reads what is kept.
  void DropFailedPutBack(std::string_view screen);

 private:
  platform::SessionStore& store_;
  const platform::Text& text_;
  engine::Diagnostics& diagnostics_;
  std::optional<KeptGame> written_;  // as last written, so that an unchanged game is not written again
};

}  // namespace app
