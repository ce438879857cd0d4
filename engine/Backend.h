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
// Interface                      Web backend (web/<room>/)              Fake (tests/)              Null (null/)
// -----------------------------  -------------------------------------  -------------------------  -----------------
// platform::Preferences          services/LocalPreferences              fakes::FakePreferences     NullPreferences
// platform::Random               services/CryptoRandom                  fakes::QueuedRandom,       NullRandom
//                                                                       fakes::SeededRandom
// platform::Device               services/ScreenWakeLock                fakes::FakeDevice          NullDevice
// platform::Text                 services/LocaleDisplayText             fakes::TurkishText         NullText
// platform::AdSdk, Interstitial  interstitial/AdServer, AdInterstitial  fakes::FakeAdSdk,          NullAdSdk,
//                                                                       fakes::FakeInterstitial    NullInterstitial
// engine::Stage                  stage/DomStage                         harness::TestStage         NullStage
// engine::Layout                 stage/DomLayout                        harness::FakeLayout        NullLayout
//   platform::Element and kinds  stage/DomShown.h, DomTextLabel,        fakes::FakeElement,        engine::StandIns
//                                DomTextEntry, DomPicture, DomDropdown  FakeLabel, FakeTextEntry,
//                                                                       FakePicture, FakeDropdown
//   platform::Sprite             stage/DomSprite                        fakes::FakeSprite          a plain Sprite
//   platform::SoundClip          audio/WebSoundClip                     fakes::FakeClip            a plain SoundClip
//   platform::AudioSource        audio/WebAudioSource                   fakes::FakeAudioSource     NullAudioSource
// engine::Control                stage/DomControl                       harness::LayoutControl     NullControl
// engine::Diagnostics            services/ConsoleDiagnostics            harness::TestDiagnostics   NullDiagnostics
// the clock of Tap and Wake      PageClock (the loop, at web/'s top)    harness::TestApp           the caller's
// all of them, built together    WebApp                                 harness::FakeBackend       NullBackend
//
// The app around the engine (app::Evening) takes one more from a backend:
// platform::SessionStore        services/SessionStorage                fakes::FakeSessionStore    NullSessionStore
//
// The rest of web/: bridge/ wraps the JavaScript objects the backend uses (Js*), page/
// holds what the page adds around the game (modal dialogs, spoken and felt cues, the tap
// guard) and reports what a phone does to it (HiddenPause, BackGesture) to the app.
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
