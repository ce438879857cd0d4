#include "harness/FakeLayout.h"

#include <algorithm>

#include "harness/PageLayout.h"

namespace harness {

void FakeLayout::AddControl(std::string_view operation,
                            const std::vector<std::string_view>& holders) {
  for (const auto holder : holders) Showable(holder);  // throws for a field it does not hold
  controls_[std::string(operation)].emplace_back(holders.begin(), holders.end());
}

bool FakeLayout::Reachable(std::string_view operation) const {
  const auto control = controls_.find(operation);
  if (control == controls_.end()) return false;
  return std::ranges::any_of(control->second, [this](const Holders& holders) { return Reachable(holders); });
}

bool FakeLayout::Reachable(const Holders& holders) const {
  return std::ranges::all_of(holders, [this](const std::string& holder) { return Showable(holder).Visible(); });
}

void FakeLayout::StampReveals(const double* clock, double opened_at) {
  opened_at_ = opened_at;
  for (auto& [name, shown] : showable_) shown->StampWith(clock);
}

double FakeLayout::ShownSince(std::string_view operation) const {
  double since = std::numeric_limits<double>::infinity();
  for (const Holders& holders : controls_.at(std::string(operation))) {
    if (Reachable(holders)) since = std::min(since, ShownSince(holders));
  }
  return since;
}

double FakeLayout::ShownSince(const Holders& holders) const {
  double since = opened_at_;
  for (const std::string& holder : holders) since = std::max(since, Showable(holder).ShownSince());
  return since;
}

std::vector<std::string> FakeLayout::Operations() {
  std::vector<std::string> operations;
  for (const auto& [operation, holders] : controls_) operations.push_back(operation);
  return operations;
}

fakes::ShowState& FakeLayout::Showable(std::string_view name) const {
  const auto found = showable_.find(name);
  if (found == showable_.end()) throw std::out_of_range("nothing shown as " + std::string(name));
  return *found->second;
}

void ShapeLikeThePage(FakeLayout& layout, std::string_view screen, bool evening) {
  const auto shape = [&](const std::vector<HiddenAtLoad>& hidden_at_load,
                         const std::vector<ControlPlace>& places) {
    for (const HiddenAtLoad& hidden : hidden_at_load) {
      if (hidden.screen != screen) continue;
      for (const auto field : hidden.fields) layout.Showable(field).StartHidden();
    }
    for (const ControlPlace& place : places) {
      if (place.screen == screen) layout.AddControl(place.operation, place.holders);
    }
  };
  shape(kHiddenAtLoad, kControlPlaces);
  if (evening) shape(kEveningHiddenAtLoad, kEveningControlPlaces);
}

}  // namespace harness
