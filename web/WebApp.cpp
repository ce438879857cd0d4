#include "web/WebApp.h"

#include "engine/GameScreens.h"
#include "web/Page.h"

namespace web {

WebApp::WebApp(std::string ad_server_url)
    : ads_(std::move(ad_server_url)),
      stage_(audio_, [this](const std::string& operation) { RunOperation(operation); }),
      host_(stage_, {preferences_, random_, wake_lock_, text_, ads_}, engine::GameScreens()),
      clock_(host_) {}

void WebApp::Start() {
  host_.Load(engine::kFirstScreen);
  ReportMissingFields();
  clock_.Arm();
}

void WebApp::RunOperation(const std::string& operation) {
  const std::string screen(host_.CurrentScreen());
  clock_.Advance();
  host_.Run(operation);
  if (host_.CurrentScreen() != screen) ReportMissingFields();
  clock_.Arm();
}

// A field the layout lacks is a fault of the layout: say so where developers look.
void WebApp::ReportMissingFields() const {
  const auto& missing = host_.MissingFields();
  if (missing.empty()) return;
  std::string names;
  for (const auto name : missing) names += " " + std::string(name);
  page::Console().call<void>(
      "error", "Screen " + std::string(host_.CurrentScreen()) + " lacks layout fields:" + names);
}

}  // namespace web
