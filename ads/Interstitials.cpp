#include "ads/Interstitials.h"

#include <functional>
#include <string_view>

namespace ads {
namespace {

// Set by the build; the default is a test unit, so no real account is ever billed.
constexpr std::string_view kInterstitialAdUnit = INTERSTITIAL_AD_UNIT;

// The game never waits for the SDK, so the callback does nothing; one is made on first
// use and kept for the life of the process.
const std::function<void()>& StartCallback() {
  static const std::function<void()> callback = [] {};
  return callback;
}

}  // namespace

std::unique_ptr<platform::Interstitial> Request(platform::AdSdk& sdk) {
  auto ad = sdk.CreateInterstitial(kInterstitialAdUnit);
  const platform::AdRequest request = sdk.BuildRequest();
  ad->Load(request);
  return ad;
}

void StartSdk(platform::AdSdk& sdk) { sdk.Initialize(StartCallback()); }

void ShowIfLoaded(platform::Interstitial& ad) {
  if (ad.IsLoaded()) ad.Show();
}

}  // namespace ads
