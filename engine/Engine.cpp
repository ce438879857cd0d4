#include "engine/Engine.h"

#include <algorithm>
#include <utility>

namespace engine {

Engine::Engine(const Backend& backend, ScreenCatalog catalogue, std::string first_screen)
    : backend_(backend), catalogue_(std::move(catalogue)), first_screen_(std::move(first_screen)) {}

Engine::~Engine() = default;

std::optional<double> Engine::Tap(const Control& control, double time) {
  Recover();
  const double at = std::max(time, now_);
  RunDueCalls(at);
  now_ = at;
  if (controller_ && control.OnShow() && time - control.OnShowSince() >= kArmingSeconds) {
    Run(control.Operation());
  }
  return NextWake();
}

std::optional<double> Engine::Wake(double now) {
  Recover();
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
  FinishPendingLoads();
}

void Engine::InvokeRepeating(std::string_view operation, double first_delay_seconds,
                             double period_seconds) {
  calls_.push_back({std::string(operation), now_ + first_delay_seconds, period_seconds});
}

void Engine::CancelInvoke(std::string_view operation) {
  std::erase_if(calls_, [&](const Call& call) { return call.operation == operation; });
}

// Earliest first; a call may cancel others or load a screen, so the next is looked up
// afresh each time. Each runs at its own due time, which a wake's `now` may be past.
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
}

void Engine::Run(std::string_view operation) {
  unfinished_ = Fault{Fault::Kind::kInterruptedOperation, current_, std::string(operation)};
  const bool found = controller_->Run(operation);
  unfinished_.reset();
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
  while (!unfinished_ && pending_) {
    const std::string screen = std::move(*pending_);
    pending_.reset();
    Open(screen);
  }
}

void Engine::Open(const std::string& screen) {
  unfinished_ = Fault{Fault::Kind::kInterruptedOpening, screen, screen};
  calls_.clear();
  controller_.reset();
  current_.clear();
  Layout* layout = backend_.stage.Open(screen);
  if (layout == nullptr) {
    unfinished_.reset();
    Report(Fault::Kind::kUnknownScreen, screen);
    return;
  }
  current_ = screen;
  Build(screen, *layout);
  unfinished_.reset();
}

// Binds a fresh controller to the layout and runs its start-up.
void Engine::Build(const std::string& screen, Layout& layout) {
  const platform::Services services{backend_.preferences, *this,          backend_.random,
                                    *this,                backend_.device, backend_.text,
                                    backend_.ads,         layout.Audio()};
  controller_ = catalogue_.find(screen)->second(
      services, layout, [this](Fault::Kind kind, std::string_view field, std::string_view field_kind) {
        Report(kind, field, field_kind);
      });
  for (const std::string& operation : layout.Operations()) {
    if (!controller_->Has(operation)) Report(Fault::Kind::kUnknownOperation, operation);
  }
  controller_->Start();
}

// A JavaScript exception thrown inside an operation or a start-up unwinds through the
// engine to the page's listener without running another line of it, destructors
// included (the web build has no C++ exceptions), so no guard object could undo the
// bookkeeping. Nothing enters the engine while it runs, so a door that finds
// something unfinished knows it was cut short. It is reported, and the engine goes on
// as if it had returned: a load it asked for goes ahead, and a screen whose opening
// it cut short is opened afresh, as its controller may lack what its start-up never
// set.
void Engine::Recover() {
  if (!unfinished_) return;
  const Fault fault = *std::exchange(unfinished_, std::nullopt);
  backend_.diagnostics.Report(fault);
  if (fault.kind == Fault::Kind::kInterruptedOpening && !pending_) pending_ = fault.name;
  FinishPendingLoads();
}

void Engine::Report(Fault::Kind kind, std::string_view name, std::string_view field_kind) {
  backend_.diagnostics.Report({kind, current_, std::string(name), field_kind});
}

}  // namespace engine
