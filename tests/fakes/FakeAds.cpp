#include "fakes/FakeAds.h"

namespace fakes {
namespace {

class FakeInterstitial final : public platform::Interstitial {
 public:
  FakeInterstitial(AdRecord& record, std::string name, std::vector<std::string>& log)
      : record_(record), name_(std::move(name)), log_(log) {}
  ~FakeInterstitial() override { record_.dropped = true; }

  void Load(const platform::AdRequest&) override {
    ++record_.loads;
    log_.push_back("load " + name_);
  }
  bool IsLoaded() const override { return record_.loaded; }
  void Show() override {
    ++record_.shows;
    log_.push_back("show " + name_);
  }

 private:
  AdRecord& record_;
  std::string name_;
  std::vector<std::string>& log_;
};

}  // namespace

void FakeAdSdk::Initialize(const std::function<void()>& on_started) {
  starts_.push_back(&on_started);
  log_.emplace_back("start sdk");
}

std::unique_ptr<platform::Interstitial> FakeAdSdk::CreateInterstitial(std::string_view ad_unit) {
  const std::string name = "ad " + std::to_string(ads_.size());
  ads_.push_back({.ad_unit = std::string(ad_unit)});
  log_.push_back("create " + std::string(ad_unit));
  if (on_create_) on_create_();
  return std::make_unique<FakeInterstitial>(ads_.back(), name, log_);
}

platform::AdRequest FakeAdSdk::BuildRequest() {
  log_.emplace_back("build request");
  return {};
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
