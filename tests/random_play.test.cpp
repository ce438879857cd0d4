// Long random sequences of presses and clock moves on both screens, with the
// invariants of play checked after every step: once with presses in orders no layout
// would allow, once with taps through the page's layout at times around the clock's
// own, some older than its last wake (as a busy thread delivers them), where the game
// must also stay in exactly one state at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "fakes/SeededRandom.h"
#include "fakes/TurkishText.h"
#include "harness/TestApp.h"

namespace {

// `make soak` builds these runs again, far longer (tests/soak/).
#ifndef RANDOM_PLAY_STEPS
#define RANDOM_PLAY_STEPS 3000
#endif
constexpr int kSteps = RANDOM_PLAY_STEPS;

// Repeats weight the draw; "clock" moves the fake clock instead of pressing.
constexpr std::array kGameMoves = {
    "GameStart", "GameStart", "dogru", "dogru", "pas",      "pas",   "stop",  "againPlay",
    "againPlay", "devam_et",  "skor",  "StartTime", "time", "randomfilm", "clock", "clock",
    "clock",     "clock",     "clock", "clock"};
// Leaving is rare, so that games run long enough for many turns.
constexpr int kLeaveOneIn = 150;
constexpr std::array kMenuMoves = {"ses_ac", "ses_kapat", "ayar", "kaydet", "kaydet", "bilgi",
                                   "ana_menu", "timeSettings", "timeSettings", "pasSettings",
                                   "pasSettings", "oyun"};
constexpr std::array kSeconds = {0.0, 0.0, 0.5, 1.0, 1.0, 2.5, 7.0, 40.0};
// When a tap on the layout happened, from the last tap or wake.
constexpr std::array kTapTimes = {-0.6, -0.1, 0.0, 0.0, 0.3, 0.9};
constexpr std::array kNames = {"", " ", "kurt", "aslan", "istanbul", "ışık", "Çiğ Köfte", "a b"};

struct Run {
  std::uint32_t seed;
  bool on_layout;
  friend void PrintTo(const Run& run, std::ostream* os) {
    *os << run.seed << (run.on_layout ? " on the layout" : " anywhere");
  }
};

class RandomPlay : public ::testing::TestWithParam<Run> {
 protected:
  RandomPlay()
      : film_random_(GetParam().seed), driver_(GetParam().seed + 1), app_(&film_random_) {}

  template <class Moves>
  typename Moves::value_type Pick(const Moves& moves) {
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(driver_)];
  }
  std::int32_t AnyIndex() { return std::uniform_int_distribution<std::int32_t>(-2, 8)(driver_); }

  void Step();
  double Tap(const std::string& move);
  void GameStep();
  void MenuStep();
  void EnteredGame();
  void CheckGame();
  struct Score {
    std::int32_t team_a;
    std::int32_t team_b;
    std::int32_t turns;
    std::int32_t clock;
  };
  Score Now() {
    const Start_Game& game = app_.Game();
    return {game.teamApuan, game.teamBpuan, game.GameSayac, game.timer};
  }
  void CheckScores(const Score& before, bool correct_answer, bool tick_first);
  void CheckFilm();
  void CheckStore();
  void CheckSaved(const std::string& typed_a, const std::string& typed_b);
  void CheckOneShown(const std::vector<const char*>& names);

  fakes::SeededRandom film_random_;
  std::mt19937 driver_;
  harness::TestApp app_;
  fakes::TurkishText upper_;
  std::string team_a_;
  std::string team_b_;
};

TEST_P(RandomPlay, KeepsItsInvariants) {
  SCOPED_TRACE(::testing::PrintToString(GetParam()));
  app_.OpenMenu();
  CheckStore();
  int step = 0;
  for (; step < kSteps && !HasFailure(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    Step();
  }
  RecordProperty("steps", step);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay,
                         ::testing::Values(Run{1, false}, Run{7, false}, Run{2024, false},
                                           Run{31337, false}, Run{987654321, false},
                                           Run{1, true}, Run{7, true}, Run{2024, true},
                                           Run{31337, true}, Run{987654321, true}));

void RandomPlay::Step() {
  if (app_.CurrentScreen() == "oyun") {
    GameStep();
  } else {
    MenuStep();
  }
}

// Gives the tap's time.
double RandomPlay::Tap(const std::string& move) {
  if (GetParam().on_layout) {
    const double at = app_.Now() + Pick(kTapTimes);
    app_.TapAt(move, at);
    return at;
  }
  app_.PressIgnoringLayout(move);
  return app_.Now();
}

void RandomPlay::GameStep() {
  const Score before = Now();
  const std::optional<double> due = app_.NextWake();
  const bool leave = std::uniform_int_distribution<int>(1, kLeaveOneIn)(driver_) == 1;
  const std::string move = leave ? "mainMenu" : Pick(kGameMoves);
  SCOPED_TRACE(move);
  bool tick_first = false;
  if (move == "clock") {
    app_.AdvanceClock(Pick(kSeconds));
  } else {
    // A tick due by the tap's time runs before it (one StartTime asked for at once,
    // say); at the time-up it passes the turn first.
    const double at = Tap(move);
    tick_first = due && *due <= at;
  }
  if (app_.CurrentScreen() != "oyun") {
    CheckStore();
    return;
  }
  CheckScores(before, move == "dogru", tick_first);
  CheckGame();
}

void RandomPlay::MenuStep() {
  const std::string move = Pick(kMenuMoves);
  SCOPED_TRACE(move);
  const std::string typed_a = Pick(kNames);
  const std::string typed_b = Pick(kNames);
  app_.Screen().Entry("atakimi").Type(typed_a);
  app_.Screen().Entry("btakimi").Type(typed_b);
  app_.Screen().Dropdown("dropdown").Select(AnyIndex());
  app_.Screen().Dropdown("dropdown2").Select(AnyIndex());
  // The menu has no clock, so what is on show now is what the tap finds.
  const bool saves = move == "kaydet" && (!GetParam().on_layout || app_.Screen().Reachable(move));
  Tap(move);
  if (app_.CurrentScreen() == "oyun") {
    EnteredGame();
    return;
  }
  CheckStore();
  if (saves) CheckSaved(typed_a, typed_b);
  if (GetParam().on_layout) {
    CheckOneShown({"butonlar", "ayarlar", "hakkinda"});
    CheckOneShown({"sesac", "seskapat"});
  }
}

void RandomPlay::EnteredGame() {
  const Start_Game& game = app_.Game();
  const auto& store = app_.Store().Contents();
  EXPECT_EQ(game.timer2, std::get<std::int32_t>(store.at("sure")));
  EXPECT_EQ(game.pasHakki2, std::get<std::int32_t>(store.at("pas")));
  team_a_ = upper_.ToUpper(std::get<std::string>(store.at("atakimi")));
  team_b_ = upper_.ToUpper(std::get<std::string>(store.at("btakimi")));
  CheckGame();
}

void RandomPlay::CheckGame() {
  const Start_Game& game = app_.Game();
  harness::FakeLayout& screen = app_.Screen();
  ASSERT_EQ(game.atakimi, team_a_);
  ASSERT_EQ(game.btakimi, team_b_);
  EXPECT_EQ(screen.Label("team_name").Text(), game.GameSayac % 2 == 0 ? team_a_ : team_b_);
  EXPECT_EQ(screen.Label("Apuan").Text(), team_a_ + " = " + std::to_string(game.teamApuan));
  EXPECT_EQ(screen.Label("Bpuan").Text(), team_b_ + " = " + std::to_string(game.teamBpuan));
  EXPECT_EQ(screen.Label("pas_isim").Text(), "PAS HAKKI = " + std::to_string(game.pasHakki));
  EXPECT_GE(game.pasHakki, 0);
  EXPECT_LE(game.pasHakki, game.pasHakki2);
  // The clock never shows 0 for long: the tick that reaches it resets to the turn.
  EXPECT_GE(game.timer, 1);
  EXPECT_LE(game.timer, game.timer2);
  if (!screen.Label("time_text").Texts().empty()) {
    EXPECT_EQ(screen.Label("time_text").Text(), std::to_string(game.timer));
  }
  CheckFilm();
  // Between turns, running, paused or time up: never two at once.
  if (GetParam().on_layout) CheckOneShown({"basla", "start_time", "pause", "dialog_panel"});
}

// Scores grow by one, only on a correct answer, only for the team on turn when it was
// given: the one before the step, or the next one when a tick due first ran out the
// time. On the layout a tap may find the correct button hidden; then it scores nothing.
void RandomPlay::CheckScores(const Score& before, bool tapped_correct, bool tick_first) {
  const Score after = Now();
  const bool scored = after.team_a + after.team_b != before.team_a + before.team_b;
  const bool correct_answer = tapped_correct && (scored || !GetParam().on_layout);
  const int turns = after.turns - before.turns;
  const bool time_up_first = correct_answer && tick_first && before.clock == 1;
  const bool a_on_turn = (before.turns + (time_up_first ? 1 : 0)) % 2 == 0;
  const int a_gain = correct_answer && a_on_turn ? 1 : 0;
  const int b_gain = correct_answer && !a_on_turn ? 1 : 0;
  EXPECT_EQ(after.team_a, before.team_a + a_gain);
  EXPECT_EQ(after.team_b, before.team_b + b_gain);
  if (correct_answer) {
    EXPECT_EQ(turns, time_up_first ? 2 : 1);
  } else {
    EXPECT_TRUE(turns == 0 || turns == 1) << turns;
  }
}

void RandomPlay::CheckFilm() {
  const Start_Game& game = app_.Game();
  const std::string sprite = app_.Screen().Picture("randomImage").SpriteName();
  const fakes::FakeLabel& title = app_.Screen().Label("film_isim");
  if (sprite.empty()) {
    EXPECT_TRUE(title.Texts().empty());
    return;
  }
  const int slot = std::stoi(sprite.substr(1));
  EXPECT_EQ(slot, game.rastgele);
  EXPECT_EQ(title.Text(), game.filmname.at(slot));
}

void RandomPlay::CheckStore() {
  const auto& store = app_.Store().Contents();
  const std::int32_t sure = std::get<std::int32_t>(store.at("sure"));
  const std::int32_t pas = std::get<std::int32_t>(store.at("pas"));
  EXPECT_TRUE(sure >= 180 && sure <= 360 && sure % 30 == 0) << sure;
  EXPECT_TRUE(pas >= 0 && pas <= 6) << pas;
  EXPECT_FALSE(std::get<std::string>(store.at("atakimi")).empty());
  EXPECT_FALSE(std::get<std::string>(store.at("btakimi")).empty());
}

void RandomPlay::CheckOneShown(const std::vector<const char*>& names) {
  std::string shown;
  for (const char* name : names) {
    if (app_.Screen().Showable(name).Visible()) shown += std::string(name) + " ";
  }
  EXPECT_EQ(std::count(shown.begin(), shown.end(), ' '), 1) << "shown: " << shown;
}

void RandomPlay::CheckSaved(const std::string& typed_a, const std::string& typed_b) {
  const auto& store = app_.Store().Contents();
  EXPECT_EQ(std::get<std::string>(store.at("atakimi")), typed_a.empty() ? "A" : typed_a);
  EXPECT_EQ(std::get<std::string>(store.at("btakimi")), typed_b.empty() ? "B" : typed_b);
  EXPECT_EQ(std::get<std::int32_t>(store.at("sure")), app_.Menu().sure);
  EXPECT_EQ(std::get<std::int32_t>(store.at("pas")), app_.Menu().pas);
}

}  // namespace
