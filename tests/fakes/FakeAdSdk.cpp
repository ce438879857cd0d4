#include "fakes/FakeAdSdk.h"

#include "fakes/FakeInterstitial.h"

namespace fakes {

void FakeAdSdk::Initialize(const std::function<void()>& on_started) {
  starts_.push_back(&on_started);
  Record("start sdk");
}

std::unique_ptr<platform::Interstitial> FakeAdSdk::CreateInterstitial(std::string_view ad_unit) {
  const std::string name = "ad " + std::to_string(ads_.size());
  ads_.push_back({.ad_unit = std::string(ad_unit)});
  Record("create " + std::string(ad_unit));
  return std::make_unique<FakeInterstitial>(ads_.back(), name, *this);
}

platform::AdRequest FakeAdSdk::BuildRequest() {
  Record("build request");
  return {};
}

void FakeAdSdk::Record(std::string event) {
  log_.push_back(std::move(event));
  if (on_event_) on_event_(log_.back());
}

void FakeAdSdk::FinishLoading(std::size_t n) {
  AdRecord& ad = ads_.at(n);
  if (ad.loads > 0) ad.loaded = true;
}

int FakeAdSdk::Shows() const {
  int shows = 0;
  for (const AdRecord& ad : ads_) shows += ad.shows;
  return shows;
}

}  // namespace fakes
