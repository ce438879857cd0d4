#include "engine/Engine.h"

#include <algorithm>
#include <utility>

namespace engine {

Engine::Engine(const Backend& backend, ScreenCatalog catalogue, std::string first_screen)
    : backend_(backend), catalogue_(std::move(catalogue)), first_screen_(std::move(first_screen)) {}

Engine::~Engine() = default;

std::optional<double> Engine::Tap(const Control& control, double time) {
  RunDueCalls(time);
  if (controller_ && control.OnShow()) Run(control.Operation());
  return NextWake();
}

std::optional<double> Engine::Wake(double now) {
  if (!started_) {
    started_ = true;
    now_ = now;
    Load(first_screen_);
  }
  RunDueCalls(now);
  return NextWake();
}

void Engine::Load(std::string_view screen) {
  if (!catalogue_.contains(screen)) {
    Report(Fault::Kind::kUnknownScreen, screen);
    return;
  }
  pending_ = std::string(screen);
  if (running_ == 0) FinishPendingLoads();
}

void Engine::InvokeRepeating(std::string_view operation, double first_delay_seconds,
                             double period_seconds) {
  calls_.push_back({std::string(operation), now_ + first_delay_seconds, period_seconds});
}

void Engine::CancelInvoke(std::string_view operation) {
  std::erase_if(calls_, [&](const Call& call) { return call.operation == operation; });
}

// Earliest first; a call may cancel others or load a screen, so the next is looked up
// afresh each time.
void Engine::RunDueCalls(double time) {
  for (;;) {
    const auto next = std::min_element(calls_.begin(), calls_.end(),
                                       [](const Call& x, const Call& y) { return x.due < y.due; });
    if (next == calls_.end() || next->due > time) break;
    now_ = std::max(now_, next->due);
    next->due += next->period;
    const std::string operation = next->operation;
    Run(operation);
  }
  now_ = std::max(now_, time);
}

void Engine::Run(std::string_view operation) {
  ++running_;
  const bool found = controller_->Run(operation);
  --running_;
  if (!found) Report(Fault::Kind::kUnknownOperation, operation);
  FinishPendingLoads();
}

std::optional<double> Engine::NextWake() const {
  const auto next = std::min_element(calls_.begin(), calls_.end(),
                                     [](const Call& x, const Call& y) { return x.due < y.due; });
  if (next == calls_.end()) return std::nullopt;
  return next->due;
}

void Engine::FinishPendingLoads() {
  while (running_ == 0 && pending_) {
    const std::string screen = std::move(*pending_);
    pending_.reset();
    Open(screen);
  }
}

void Engine::Open(const std::string& screen) {
  calls_.clear();
  controller_.reset();
  current_.clear();
  Layout* layout = backend_.stage.Open(screen);
  if (layout == nullptr) {
    Report(Fault::Kind::kUnknownScreen, screen);
    return;
  }
  current_ = screen;
  const platform::Services services{backend_.preferences, *this,          backend_.random,
                                    *this,                backend_.device, backend_.text,
                                    backend_.ads,         layout->Audio()};
  controller_ = catalogue_.find(screen)->second(
      services, *layout, [this](Fault::Kind kind, std::string_view field, std::string_view field_kind) {
        Report(kind, field, field_kind);
      });
  for (const std::string& operation : layout->Operations()) {
    if (!controller_->Has(operation)) Report(Fault::Kind::kUnknownOperation, operation);
  }
  ++running_;
  controller_->Start();
  --running_;
}

void Engine::Report(Fault::Kind kind, std::string_view name, std::string_view field_kind) {
  backend_.diagnostics.Report({kind, current_, std::string(name), field_kind});
}

}  // namespace engine
