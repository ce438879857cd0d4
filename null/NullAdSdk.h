#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/Ads.h"

namespace null {

// An advertising SDK with no network: it never reports having started, and every
// interstitial it creates stays unloaded.
class NullAdSdk final : public platform::AdSdk {
 public:
  void Initialize(const std::function<void()>&) override {}
  std::unique_ptr<platform::Interstitial> CreateInterstitial(std::string_view ad_unit) override;
  platform::AdRequest BuildRequest() override { return {}; }
};

}  // namespace null
