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
// Interface                       Web backend (web/<room>/)              Fake (tests/)
// ------------------------------  -------------------------------------  ------------------------
// platform::Preferences           services/LocalPreferences              fakes::FakePreferences
// platform::Random                services/CryptoRandom                  fakes::QueuedRandom,
//                                                                        fakes::SeededRandom
// platform::Device                services/ScreenWakeLock                fakes::FakeDevice
// platform::Text                  services/LocaleText                    fakes::TurkishText
// platform::AdSdk, Interstitial   interstitial/AdServer, AdInterstitial  fakes::FakeAdSdk
// engine::Stage                   stage/DomStage                         harness::TestStage
// engine::Layout                  stage/DomLayout                        harness::FakeLayout
//   platform::Element and kinds   stage/DomElements.h                    fakes/FakeElements.h
//   platform::Sprite              stage/DomElements.h (DomSprite)        fakes::FakeSprite
//   platform::SoundClip           audio/WebSoundClip                     fakes::FakeClip
//   platform::AudioSource         audio/WebAudioSource                   fakes::FakeAudioSource
// engine::Control                 stage/DomControl                       harness::LayoutControl
// engine::Diagnostics             services/ConsoleDiagnostics            harness::TestDiagnostics
// the clock of Tap and Wake       PageClock (the loop, at web/'s top)    harness::TestApp
//
// The rest of web/: bridge/ wraps the JavaScript objects the backend uses (Js*), page/
// holds what the page adds around the game (modal dialogs, spoken and felt cues).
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
