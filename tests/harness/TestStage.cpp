#include "harness/TestStage.h"

#include <stdexcept>

#include "game/Start_Game.h"
#include "menu/menu_kontrol.h"

namespace harness {

engine::Layout* TestStage::Open(std::string_view screen) {
  std::unique_ptr<FakeLayout> layout = make_(screen);
  current_ = layout.get();
  if (layout) layouts_.push_back(std::move(layout));
  return current_;
}

FakeLayout& TestStage::Last() const {
  if (layouts_.empty()) throw std::logic_error("no screen opened");
  return *layouts_.back();
}

std::unique_ptr<FakeLayout> TestStage::PageShaped(std::string_view screen) {
  if (screen == "menu") return FakeLayout::For<menu_kontrol>(screen);
  if (screen == "oyun") return FakeLayout::For<Start_Game>(screen);
  return nullptr;
}

}  // namespace harness
