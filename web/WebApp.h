#pragma once

#include <optional>
#include <string>

#include <emscripten/val.h>

#include "app/Evening.h"
#include "engine/Engine.h"
#include "web/PageClock.h"
#include "web/audio/WebAudio.h"
#include "web/bridge/JsNextTask.h"
#include "web/bridge/JsWhenIdle.h"
#include "web/interstitial/AdServer.h"
#include "web/page/BackGesture.h"
#include "web/page/HiddenPause.h"
#include "web/page/LayoutCues.h"
#include "web/page/ModalDialogs.h"
#include "web/page/TapGuard.h"
#include "web/services/ConsoleDiagnostics.h"
#include "web/services/CryptoRandom.h"
#include "web/services/LocalPreferences.h"
#include "web/services/LocaleDisplayText.h"
#include "web/services/PictureShare.h"
#include "web/services/ScreenWakeLock.h"
#include "web/services/SessionStorage.h"
#include "web/stage/DomStage.h"

namespace web {

// The game in the page: the browser's backend for the engine and the app. Every tap and
// every clock wake goes into the engine through its two doors: a wake from the clock,
// which arms the engine's answer itself; a tap from the stage, which first unlocks the
// audio and whose answer then arms the clock. What the phone does to the page (hiding
// it, the back gesture) is reported to the app, whose answer comes the tap's way.
class WebApp {
 public:
  explicit WebApp(std::string ad_server_url);

  // Opens the first screen in a task of its own (the module's start-up is long enough
  // already); then the page no longer says it is starting, and once it is idle the
  // sounds load.
  void Start();

 private:
  void OnTap(const engine::Control& control, const emscripten::val& event);
  void TapAt(const engine::Control& control, double time);
  std::optional<double> OnWake(double now);
  void PauseTurn();

  LocalPreferences preferences_;
  SessionStorage session_;
  PictureShare share_;
  CryptoRandom random_;
  ScreenWakeLock wake_lock_;
  LocaleDisplayText text_;
  AdServer ads_;
  WebAudio audio_;
  ConsoleDiagnostics diagnostics_;
  PageClock clock_;
  DomStage stage_;
  TapGuard tap_guard_;  // judges every tap before the page's own listeners hear it
  ModalDialogs modals_;
  LayoutCues cues_;
  app::Evening evening_;
  engine::Engine engine_;
  HiddenPause hidden_pause_;
  BackGesture back_gesture_;
  std::optional<JsNextTask> open_first_screen_;
  std::optional<JsWhenIdle> load_clips_;
};

}  // namespace web
