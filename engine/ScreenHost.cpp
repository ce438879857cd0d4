#include "engine/ScreenHost.h"

#include <algorithm>
#include <utility>

namespace engine {

ScreenHost::ScreenHost(Stage& stage, SharedServices shared, ScreenCatalog catalog)
    : stage_(stage), shared_(shared), catalog_(std::move(catalog)) {}

ScreenHost::~ScreenHost() = default;

void ScreenHost::Load(std::string_view screen) {
  if (!catalog_.contains(screen)) return;
  pending_ = std::string(screen);
  if (running_ == 0) FinishPendingLoads();
}

bool ScreenHost::Run(std::string_view operation) {
  if (!screen_) return false;
  ++running_;
  const bool found = screen_->Run(operation);
  --running_;
  FinishPendingLoads();
  return found;
}

void ScreenHost::Dispatch(std::string_view operation) { Run(operation); }

void ScreenHost::AdvanceClock(double seconds) {
  const double target = now_ + seconds;
  for (;;) {
    const auto next = std::min_element(calls_.begin(), calls_.end(),
                                       [](const Call& x, const Call& y) { return x.due < y.due; });
    if (next == calls_.end() || next->due > target) break;
    now_ = next->due;
    next->due += next->period;
    const std::string operation = next->operation;
    Dispatch(operation);
  }
  now_ = target;
}

std::optional<double> ScreenHost::SecondsToNextCall() const {
  if (calls_.empty()) return std::nullopt;
  const auto next = std::min_element(calls_.begin(), calls_.end(),
                                     [](const Call& x, const Call& y) { return x.due < y.due; });
  return std::max(0.0, next->due - now_);
}

const std::vector<std::string_view>& ScreenHost::MissingFields() const {
  static const std::vector<std::string_view> none;
  return screen_ ? screen_->MissingFields() : none;
}

void ScreenHost::InvokeRepeating(std::string_view operation, double first_delay_seconds,
                                 double period_seconds) {
  calls_.push_back({std::string(operation), now_ + first_delay_seconds, period_seconds});
}

void ScreenHost::CancelInvoke(std::string_view operation) {
  std::erase_if(calls_, [&](const Call& call) { return call.operation == operation; });
}

void ScreenHost::FinishPendingLoads() {
  while (running_ == 0 && pending_) {
    const std::string screen = std::move(*pending_);
    pending_.reset();
    Open(screen);
  }
}

void ScreenHost::Open(const std::string& screen) {
  calls_.clear();
  screen_.reset();
  current_.clear();
  Layout* layout = stage_.Open(screen);
  if (layout == nullptr) return;
  const platform::Services services{shared_.preferences, *this,     shared_.random,
                                    *this,               shared_.device, shared_.text,
                                    shared_.ads,         layout->Audio()};
  screen_ = catalog_.find(screen)->second(services, *layout);
  current_ = screen;
  ++running_;
  screen_->Start();
  --running_;
}

}  // namespace engine
