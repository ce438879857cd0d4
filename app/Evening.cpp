#include "app/Evening.h"

#include <memory>
#include <utility>

#include "app/GameNames.h"
#include "app/GameScreen.h"
#include "app/MenuScreen.h"

namespace app {

Evening::Evening(platform::SessionStore& session, const platform::Text& text,
                 engine::Diagnostics& diagnostics)
    : keeper_(session, text, diagnostics) {}

std::string_view Evening::PauseTurnControl::Operation() const { return names::kPause; }

engine::ScreenCatalog Evening::Screens() {
  engine::ScreenCatalog screens;
  screens.emplace(names::kMenuScreen, [this](const platform::Services& services,
                                             engine::Layout& layout,
                                             const engine::FieldFaultHandler& on_fault) {
    return std::make_unique<MenuScreen>(services, layout, on_fault, keeper_, to_put_back_);
  });
  screens.emplace(names::kGameScreen, [this](const platform::Services& services,
                                             engine::Layout& layout,
                                             const engine::FieldFaultHandler& on_fault) {
    return std::make_unique<GameScreen>(services, layout, on_fault, keeper_, phase_,
                                        std::exchange(to_put_back_, std::nullopt));
  });
  return screens;
}

}  // namespace app
