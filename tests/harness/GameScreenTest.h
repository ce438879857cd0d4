#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "harness/TestApp.h"

namespace harness {

inline constexpr platform::Color kBetweenTurns{212, 199, 199, 255};
inline constexpr platform::Color kRunningTurn{255, 255, 255, 255};

// The game screen opened on 180 seconds, 1 pass, teams "kurt" and "aslan".
class GameScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { app_.OpenGame({180, 1, "kurt", "aslan"}); }

  fakes::FakeLabel& Label(std::string_view name) { return app_.Screen().Label(name); }
  fakes::FakeElement& Element(std::string_view name) { return app_.Screen().Element(name); }
  fakes::FakePicture& Picture(std::string_view name) { return app_.Screen().Picture(name); }
  std::string Text(std::string_view label) { return Label(label).Text(); }
  std::optional<bool> Shown(std::string_view element) { return Element(element).Shown(); }
  std::optional<platform::Color> Tint() { return Picture("arkaplan").Tint(); }
  std::size_t Draws() { return app_.Random().Bounds().size(); }

  // GameStart and its first tick, then `seconds` more of the clock.
  void StartTurn(double seconds = 0.0) {
    app_.Press("GameStart");
    app_.AdvanceClock(0.0);
    app_.AdvanceClock(seconds);
  }

  TestApp app_;
};

}  // namespace harness

namespace platform {
// So that gtest prints tints readably.
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << int{c.red} << "," << int{c.green} << "," << int{c.blue} << "," << int{c.alpha}
      << ")";
}
}  // namespace platform
