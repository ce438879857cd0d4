#pragma once

#include "engine/Backend.h"
#include "fakes/FakeAdSdk.h"
#include "fakes/FakeDevice.h"
#include "fakes/FakePreferences.h"
#include "fakes/FakeSessionStore.h"
#include "fakes/FakeShare.h"
#include "fakes/QueuedRandom.h"
#include "fakes/TurkishText.h"
#include "harness/TestDiagnostics.h"
#include "harness/TestStage.h"

namespace harness {

// Every fake a backend hands the engine, built together, each there for a test to set
// up and look at.
struct FakeBackend {
  fakes::FakePreferences store;
  fakes::FakeSessionStore session;  // the app's, which the engine does not see
  fakes::FakeShare share;           // the app's too
  fakes::QueuedRandom random;
  fakes::FakeDevice device;
  fakes::TurkishText text;
  fakes::FakeAdSdk ads;
  TestStage stage;
  TestDiagnostics diagnostics;

  // The engine's view of them; the controllers draw from `draws`, or from `random`.
  engine::Backend ToBackend(platform::Random* draws = nullptr);
};

}  // namespace harness
