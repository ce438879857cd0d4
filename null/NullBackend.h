#pragma once

#include "engine/Backend.h"
#include "null/NullAdSdk.h"
#include "null/NullDevice.h"
#include "null/NullPreferences.h"
#include "null/NullRandom.h"
#include "null/NullSessionStore.h"
#include "null/NullShare.h"
#include "null/NullStage.h"
#include "null/NullText.h"

namespace null {

// A backend that does nothing, always built (as OpenTTD's null drivers and Dear ImGui's
// null backend): the engine runs the game on it with nothing shown, heard, kept or
// advertised. It has no clock and no player: whoever holds it pushes taps (of a
// NullControl) and wakes through the engine's two doors itself.
class NullBackend {
 public:
  // Every part, the faults going to `diagnostics` (a NullDiagnostics drops them).
  engine::Backend ToBackend(engine::Diagnostics& diagnostics);
  // The store an app keeps the game in, which keeps nothing here.
  platform::SessionStore& Session() { return session_; }
  platform::Preferences& Preferences() { return preferences_; }
  platform::Random& Random() { return random_; }
  platform::Share& Share() { return share_; }
  const platform::Text& Text() const { return text_; }

 private:
  NullPreferences preferences_;
  NullRandom random_;
  NullDevice device_;
  NullText text_;
  NullSessionStore session_;
  NullShare share_;
  NullAdSdk ads_;
  NullStage stage_;
};

}  // namespace null
