#include "web/stage/DomDropdown.h"

namespace web {

std::int32_t DomDropdown::SelectedIndex() const {
  return element()["selectedIndex"].as<std::int32_t>();
}

void DomDropdown::Select(std::int32_t index) { element().set("selectedIndex", index); }

}  // namespace web
