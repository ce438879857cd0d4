#pragma once

#include "engine/Control.h"
#include "engine/Diagnostics.h"
#include "engine/Layout.h"
#include "engine/Stage.h"
#include "platform/Ads.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Text.h"

// What a backend provides for the engine to run the game, in one list (as Dear ImGui's
// backends list what a platform must supply). A backend builds each of these, hands
// them to the engine in a Backend, and then pushes every event in through one of its
// two doors, Engine::Tap and Engine::Wake, each with its time on the backend's clock.
//
// Interface                        Web backend (web/)           Fake (tests/)
// -------------------------------  ---------------------------  --------------------------
// platform::Preferences            LocalPreferences             fakes::FakePreferences
// platform::Random                 CryptoRandom                 fakes::QueuedRandom,
//                                                               fakes::SeededRandom
// platform::Device                 ScreenWakeLock               fakes::FakeDevice
// platform::Text                   LocaleText                   fakes::TurkishText
// platform::AdSdk, Interstitial    WebAdSdk, WebInterstitial    fakes::FakeAdSdk
// engine::Stage                    DomStage                     harness::TestStage
// engine::Layout                   DomLayout                    harness::FakeLayout
//   platform::Element and kinds    DomElements.h                fakes/FakeElements.h
//   platform::Sprite               DomSprite                    fakes::FakeSprite
//   platform::SoundClip            WebSoundClip                 fakes::FakeClip
//   platform::AudioSource          WebAudioSource               fakes::FakeAudioSource
// engine::Control                  DomControl                   harness::LayoutControl
// engine::Diagnostics              ConsoleDiagnostics           harness::TestDiagnostics
// the clock of Tap and Wake        PageClock                    harness::TestApp
//
// The engine implements the rest itself, in engine::Engine: platform::Scheduler (the
// schedules, which run only through Tap and Wake) and platform::Screens (screen loads).
namespace engine {

struct Backend {
  platform::Preferences& preferences;
  platform::Random& random;
  platform::Device& device;
  platform::Text& text;
  platform::AdSdk& ads;
  Stage& stage;
  Diagnostics& diagnostics;
};

}  // namespace engine
