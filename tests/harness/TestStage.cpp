#include "harness/TestStage.h"

#include <limits>
#include <stdexcept>

#include "app/GameScreen.h"
#include "app/MenuScreen.h"
#include "game/Start_Game.h"
#include "menu/menu_kontrol.h"

namespace harness {

engine::Layout* TestStage::Open(std::string_view screen) {
  std::unique_ptr<FakeLayout> layout = make_(screen);
  current_ = layout.get();
  if (!layout) return nullptr;
  if (clock_ != nullptr && page_opened_) layout->StampReveals(clock_, *clock_);
  page_opened_ = true;
  layouts_.push_back(std::move(layout));
  return current_;
}

void TestStage::StampFirst() {
  if (clock_ != nullptr && current_ != nullptr) {
    current_->StampReveals(clock_, -std::numeric_limits<double>::infinity());
  }
}

FakeLayout& TestStage::Last() const {
  if (layouts_.empty()) throw std::logic_error("no screen opened");
  return *layouts_.back();
}

std::unique_ptr<FakeLayout> TestStage::PageShaped(std::string_view screen, bool evening) {
  if (screen == "menu") {
    return evening ? FakeLayout::For<menu_kontrol, app::MenuScreen>(screen, true)
                   : FakeLayout::For<menu_kontrol>(screen);
  }
  if (screen == "oyun") {
    return evening ? FakeLayout::For<Start_Game, app::GameScreen>(screen, true)
                   : FakeLayout::For<Start_Game>(screen);
  }
  return nullptr;
}

}  // namespace harness
