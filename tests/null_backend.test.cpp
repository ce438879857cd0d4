// The game on the backend that does nothing, driven only through the engine's two
// doors as a backend would: the menu, "Oyna", turns with their clock, passes, a pause
// and correct answers, then "Ana Menü", with no fault reported.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Evening.h"
#include "app/GameScreens.h"
#include "engine/Engine.h"
#include "game/Start_Game.h"
#include "harness/TestDiagnostics.h"
#include "menu/menu_kontrol.h"
#include "null/NullBackend.h"
#include "null/NullControl.h"

namespace {

class NullGame : public ::testing::Test {
 protected:
  std::optional<double> Tap(const char* operation) {
    return engine_.Tap(null::NullControl(operation), now_);
  }
  // When the engine next needs a wake, from the wake's time.
  std::optional<double> WakeAfter(double seconds) {
    now_ += seconds;
    const std::optional<double> next = engine_.Wake(now_);
    if (!next) return std::nullopt;
    return *next - now_;
  }

  // A store that keeps nothing gives a turn of 0 seconds, so the clock counts below
  // 0 and a turn ends only by a correct answer; what counts is that it ticks.
  void PlayATurn() {
    Start_Game& game = *engine_.CurrentController<Start_Game>();
    const auto turns = game.GameSayac;
    EXPECT_EQ(Tap("GameStart"), now_) << "the first tick comes at once";
    EXPECT_EQ(WakeAfter(2.5), 0.5);
    Tap("pas");
    EXPECT_EQ(Tap("stop"), std::nullopt);
    EXPECT_EQ(Tap("againPlay"), now_);
    EXPECT_EQ(WakeAfter(0.0), 1.0);
    EXPECT_EQ(game.timer2 - game.timer, 4) << "three ticks and a resume";
    EXPECT_EQ(Tap("dogru"), std::nullopt);
    EXPECT_EQ(game.GameSayac, turns + 1);
    WakeAfter(1.0);
  }

  null::NullBackend backend_;
  harness::TestDiagnostics diagnostics_;  // fails the test on every fault
  engine::Engine engine_{backend_.ToBackend(diagnostics_), app::GameScreens(),
                         std::string(app::kFirstScreen)};
  double now_ = 0.0;
};

TEST_F(NullGame, IsPlayedWholeThroughTheTwoDoorsWithoutAFault) {
  EXPECT_EQ(engine_.Wake(now_), std::nullopt);
  ASSERT_NE(engine_.CurrentController<menu_kontrol>(), nullptr);
  for (const char* operation : {"ayar", "timeSettings", "pasSettings", "kaydet", "bilgi",
                                "ana_menu", "ses_kapat", "ses_ac"}) {
    EXPECT_EQ(Tap(operation), std::nullopt) << operation;
  }
  Tap("oyun");
  ASSERT_EQ(engine_.CurrentScreen(), "oyun");
  for (int turn = 0; turn < 4; ++turn) PlayATurn();
  const Start_Game& game = *engine_.CurrentController<Start_Game>();
  EXPECT_EQ(game.teamApuan, 2);
  EXPECT_EQ(game.teamBpuan, 2);
  Tap("skor");
  Tap("mainMenu");
  EXPECT_EQ(engine_.CurrentScreen(), "menu");
  EXPECT_NE(engine_.CurrentController<menu_kontrol>(), nullptr);
  EXPECT_EQ(WakeAfter(10.0), std::nullopt) << "the game's clock went with its screen";
}

// The evening's screens around the controllers ask the null backend nothing it lacks:
// a game played, its undo taken, left and started again; with nothing kept, the offer
// brings nothing back and "Oyna" asks nothing.
TEST(NullEvening, IsPlayedThroughTheTwoDoorsWithoutAFault) {
  null::NullBackend backend;
  harness::TestDiagnostics diagnostics;
  app::Evening evening(backend.Session(), backend.Preferences(), backend.Random(), backend.Text(),
                       backend.Share(), diagnostics);
  engine::Engine engine(backend.ToBackend(diagnostics), evening.Screens(), std::string(app::kFirstScreen));
  double now = 0.0;
  const auto tap = [&](const char* operation) { return engine.Tap(null::NullControl(operation), now); };
  engine.Wake(now);
  for (const char* operation : {"oyun", "GameStart", "pas", "geriAl", "againPlay", "dogru", "geriAl",
                                "againPlay", "dogru", "mainMenu", "oyunaDon", "vazgec", "oyun"}) {
    tap(operation);
    now += 1.0;
    engine.Wake(now);
  }
  ASSERT_EQ(engine.CurrentScreen(), "oyun");
  EXPECT_EQ(engine.CurrentController<Start_Game>()->teamApuan, 0) << "nothing was kept to come back";
  EXPECT_TRUE(evening.InGame());
  EXPECT_FALSE(evening.Paused()) << "a new game, between turns";
}

}  // namespace
