#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/AdRecord.h"
#include "platform/Ads.h"

namespace fakes {

// Records SDK starts, ads created, requests built, loads and shows, in one ordered log
// ("start sdk", "create <unit>", "build request", "load ad 0", "show ad 0").
class FakeAdSdk final : public platform::AdSdk {
 public:
  void Initialize(const std::function<void()>& on_started) override;
  std::unique_ptr<platform::Interstitial> CreateInterstitial(std::string_view ad_unit) override;
  platform::AdRequest BuildRequest() override;

  // The network delivers ad n; only an ad the game asked to load can become ready.
  void FinishLoading(std::size_t n);
  // The player closes ad n.
  void Close(std::size_t n) { ads_.at(n).closed = true; }
  // Runs after each logged event, so a test can look at the game at that moment.
  void OnEvent(std::function<void(std::string_view event)> hook) { on_event_ = std::move(hook); }
  void Record(std::string event);

  const std::deque<AdRecord>& Ads() const { return ads_; }
  const std::vector<const std::function<void()>*>& StartCallbacks() const { return starts_; }
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  int Shows() const;

 private:
  std::deque<AdRecord> ads_;
  std::vector<const std::function<void()>*> starts_;
  std::vector<std::string> log_;
  std::function<void(std::string_view)> on_event_;
};

}  // namespace fakes
