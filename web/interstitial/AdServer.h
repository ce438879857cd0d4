#pragma once

#include <string>

#include "platform/Ads.h"
#include "web/interstitial/AdOverlay.h"

namespace web {

// Interstitials from an ad server that serves one creative document per ad unit, at
// <server><ad unit>.json; there is nothing to start.
class AdServer final : public platform::AdSdk {
 public:
  explicit AdServer(std::string server_url) : server_url_(std::move(server_url)) {}

  void Initialize(const std::function<void()>& on_started) override { on_started(); }
  std::unique_ptr<platform::Interstitial> CreateInterstitial(std::string_view ad_unit) override;
  platform::AdRequest BuildRequest() override { return {}; }

 private:
  std::string server_url_;
  AdOverlay overlay_;
};

}  // namespace web
