#pragma once

#include "platform/Ads.h"

namespace null {

// An advertisement that never loads, so it is never shown.
class NullInterstitial final : public platform::Interstitial {
 public:
  void Load(const platform::AdRequest&) override {}
  bool IsLoaded() const override { return false; }
  void Show() override {}
  bool Showing() const override { return false; }
};

}  // namespace null
