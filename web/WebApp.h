#pragma once

#include <string>

#include "engine/ScreenHost.h"
#include "web/CryptoRandom.h"
#include "web/DomStage.h"
#include "web/FrameClock.h"
#include "web/LocalPreferences.h"
#include "web/LocaleText.h"
#include "web/ScreenWakeLock.h"
#include "web/WebAdSdk.h"
#include "web/WebAudio.h"

namespace web {

// The game in the page: the browser's services, the document's screens and the host
// that runs the controller on show, its clock driven by the page's.
class WebApp {
 public:
  explicit WebApp(std::string ad_server_url);

  // Opens the first screen.
  void Start();

 private:
  void RunOperation(const std::string& operation);
  void ReportMissingFields() const;

  LocalPreferences preferences_;
  CryptoRandom random_;
  ScreenWakeLock wake_lock_;
  LocaleText text_;
  WebAdSdk ads_;
  WebAudio audio_;
  DomStage stage_;
  engine::ScreenHost host_;
  FrameClock clock_;
};

}  // namespace web
