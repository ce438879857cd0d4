#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Stage.h"
#include "harness/FakeLayout.h"

namespace harness {

// Opens a fresh fake layout for each screen, shaped like the page's ("menu", "oyun"),
// with the app's fields and controls for the evening's screens, unless a test makes its
// own; keeps every one.
class TestStage final : public engine::Stage {
 public:
  // The layout of a screen; nullptr: no such screen.
  using LayoutMaker = std::function<std::unique_ptr<FakeLayout>(std::string_view screen)>;

  engine::Layout* Open(std::string_view screen) override;
  // Layouts from now on come from `make`.
  void MakeLayouts(LayoutMaker make) { make_ = std::move(make); }
  // Page-shaped layouts from now on hold the app's fields and controls too.
  void ShapeForTheEvening() { make_ = [](std::string_view screen) { return PageShaped(screen, true); }; }
  // Layouts from now on stamp what they reveal with the clock's time, as the page does,
  // each but the first of a page from when it opens; the first of a page is on show
  // from the start, and stamps only once its start-up has run (StampFirst).
  void StampRevealsWith(const double* clock) { clock_ = clock; }
  // The next layout is the first of a new page.
  void NewPage() { page_opened_ = false; }
  // After the start-up of the page's first screen.
  void StampFirst();

  // The layout on show; nullptr before the first.
  const FakeLayout* Current() const { return current_; }
  FakeLayout& Last() const;
  FakeLayout& Opened(std::size_t n) const { return *layouts_.at(n); }
  std::size_t OpenCount() const { return layouts_.size(); }

 private:
  static std::unique_ptr<FakeLayout> PageShaped(std::string_view screen, bool evening);

  LayoutMaker make_ = [](std::string_view screen) { return PageShaped(screen, false); };
  const double* clock_ = nullptr;
  bool page_opened_ = false;
  std::vector<std::unique_ptr<FakeLayout>> layouts_;
  FakeLayout* current_ = nullptr;
};

}  // namespace harness
