// A game screen with a keeper beside it: it comes back to a kept play through its own
// start-up, tells the keeper where its play stands, and a pause silences its sounds.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/KeptPlay.h"
#include "harness/TestApp.h"

namespace {

class FakeKeeper final : public app::GameKeeper {
 public:
  std::optional<app::KeptPlay> TakeKeptPlay() override { return std::exchange(to_give, std::nullopt); }
  void Played(const app::KeptPlay& play) override { played.push_back(play); }

  std::optional<app::KeptPlay> to_give;
  std::vector<app::KeptPlay> played;
};

class KeptGame : public testing::Test {
 protected:
  std::string Text(std::string_view label) { return app_.Screen().Label(label).Text(); }

  FakeKeeper keeper_;
  harness::TestApp app_{nullptr, &keeper_};
  const harness::StoredSettings settings_{240, 2, "kurt", "aslan"};
};

TEST_F(KeptGame, ComesBackBetweenTurnsWithTheScoresAndTheTeamOnTurn) {
  struct Case {
    app::KeptPlay kept;
    const char* team;
    const char* a_line;
    const char* b_line;
  };
  const Case cases[] = {{{1, 0, 1}, "ASLAN", "KURT = 1", "ASLAN = 0"},
                        {{3, 2, 6}, "KURT", "KURT = 3", "ASLAN = 2"},
                        {{0, 0, 3}, "ASLAN", "KURT = 0", "ASLAN = 0"}};
  for (const Case& kept : cases) {
    SCOPED_TRACE(kept.team);
    keeper_.to_give = kept.kept;
    app_.OpenGame(settings_);
    EXPECT_EQ(Text("team_name"), kept.team);
    EXPECT_EQ(Text("Apuan"), kept.a_line);
    EXPECT_EQ(Text("Bpuan"), kept.b_line);
    EXPECT_EQ(Text("pas_isim"), "PAS HAKKI = 2");
    EXPECT_EQ(app_.Screen().Element("basla").Shown(), std::optional<bool>(true));
    ASSERT_FALSE(keeper_.played.empty());
    EXPECT_EQ(keeper_.played.back(), kept.kept);

    app_.Press("GameStart");
    app_.AdvanceClock(0.0);
    EXPECT_EQ(Text("time_text"), "239");
    app_.Press("dogru");
    const bool team_a = kept.kept.turn_counter % 2 == 0;
    const app::KeptPlay next{kept.kept.team_a_points + (team_a ? 1 : 0),
                             kept.kept.team_b_points + (team_a ? 0 : 1), kept.kept.turn_counter + 1};
    EXPECT_EQ(keeper_.played.back(), next);
  }
}

TEST_F(KeptGame, ANewGameStartsFromNothingAndEveryChangeReachesTheKeeper) {
  app_.OpenGame(settings_);
  EXPECT_EQ(Text("team_name"), "KURT");
  EXPECT_EQ(Text("Apuan"), "KURT = 0");
  ASSERT_FALSE(keeper_.played.empty());
  EXPECT_EQ(keeper_.played.back(), (app::KeptPlay{0, 0, 0}));
  app_.Press("GameStart");
  app_.AdvanceClock(240.0);
  EXPECT_EQ(keeper_.played.back(), (app::KeptPlay{0, 0, 1})) << "a time-up hands the turn over";
}

TEST_F(KeptGame, APauseSilencesTheScreensSoundsAndTheResumePlaysNothingAgain) {
  app_.OpenGame(settings_);
  app_.Press("GameStart");
  app_.AdvanceClock(234.0);
  EXPECT_EQ(app_.Screen().Source().Log(), (std::vector<std::string>{"play timeout"}));
  app_.Press("stop");
  EXPECT_EQ(app_.Screen().Source().Log(), (std::vector<std::string>{"play timeout", "stop"}));
  app_.Press("againPlay");
  app_.AdvanceClock(10.0);
  EXPECT_EQ(app_.Screen().Source().Log(), (std::vector<std::string>{"play timeout", "stop"}));
}

}  // namespace
