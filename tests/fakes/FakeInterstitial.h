#pragma once

#include <string>

#include "fakes/AdRecord.h"
#include "fakes/FakeAdSdk.h"
#include "platform/Ads.h"

namespace fakes {

// One interstitial of the FakeAdSdk: keeps its record and logs its loads and shows
// in the SDK's log.
class FakeInterstitial final : public platform::Interstitial {
 public:
  FakeInterstitial(AdRecord& record, std::string name, FakeAdSdk& sdk)
      : record_(record), name_(std::move(name)), sdk_(sdk) {}
  ~FakeInterstitial() override { record_.dropped = true; }

  void Load(const platform::AdRequest&) override;
  bool IsLoaded() const override { return record_.loaded; }
  void Show() override;
  bool Showing() const override { return record_.shows > 0 && !record_.closed; }

 private:
  AdRecord& record_;
  std::string name_;
  FakeAdSdk& sdk_;
};

}  // namespace fakes
