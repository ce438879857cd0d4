// When the game screen requests, starts and shows interstitial advertisements.
#include <gtest/gtest.h>

#include "harness/GameScreenTest.h"

namespace {

using Strings = std::vector<std::string>;
using Interstitials = harness::GameScreenTest;

// The unit the build configured (INTERSTITIAL_AD_UNIT, given to this target too).
constexpr const char* kAdUnit = INTERSTITIAL_AD_UNIT;

TEST_F(Interstitials, StartupRequestsAnAdBeforeStartingTheSdk) {
  EXPECT_EQ(app_.Ads().Log(), (Strings{"create " + std::string(kAdUnit), "build request",
                                       "load ad 0", "start sdk"}));
  ASSERT_EQ(app_.Ads().Ads().size(), 1u);
  EXPECT_EQ(app_.Ads().Ads()[0].ad_unit, kAdUnit);
}

TEST_F(Interstitials, EveryGameScreenStartsTheSdkWithOneSharedCallback) {
  app_.Press("mainMenu");
  app_.Press("oyun");
  const auto& callbacks = app_.Ads().StartCallbacks();
  ASSERT_EQ(callbacks.size(), 2u);
  EXPECT_EQ(callbacks[0], callbacks[1]);
  ASSERT_TRUE(*callbacks[1]);
  (*callbacks[1])();  // the SDK calls it once started; it must be safe to call
  EXPECT_EQ(app_.CurrentScreen(), "oyun");
}

TEST_F(Interstitials, TeamACorrectAnswerRequestsBeforeScoring) {
  std::vector<int> score_at_request;
  app_.Ads().OnEvent([&](std::string_view event) {
    if (event.starts_with("create")) score_at_request.push_back(app_.Game().teamApuan);
  });
  app_.Ads().ClearLog();
  StartTurn();
  app_.Press("dogru");
  EXPECT_EQ(score_at_request, std::vector<int>{0});
  EXPECT_EQ(app_.Ads().Log(),
            (Strings{"create " + std::string(kAdUnit), "build request", "load ad 1"}));
  EXPECT_TRUE(app_.Ads().Ads()[0].dropped) << "a new request replaces the old ad";
}

// The ad B's first correct answer may show is the one requested at start-up.
class FirstTeamBAnswer : public harness::GameScreenTest,
                         public ::testing::WithParamInterface<bool> {};

TEST_P(FirstTeamBAnswer, ShowsTheStartupAdOnlyIfLoaded) {
  const bool loaded = GetParam();
  StartTurn(179.0);  // team A times out
  app_.Press("devam_et");
  if (loaded) app_.Ads().FinishLoading(0);
  StartTurn();
  app_.Ads().ClearLog();
  // At the show, B has its point and the next film, and is still on turn.
  const std::size_t draws = Draws();
  app_.Ads().OnEvent([&](std::string_view) {
    EXPECT_EQ(Text("Bpuan"), "ASLAN = 1");
    EXPECT_EQ(Draws(), draws + 1);
    EXPECT_EQ(app_.Game().GameSayac, 1);
  });
  app_.Press("dogru");
  EXPECT_EQ(app_.Ads().Log(), loaded ? Strings{"show ad 0"} : Strings{});
  EXPECT_EQ(app_.Ads().Ads().size(), 1u) << "team B never requests";
  EXPECT_EQ(Text("Bpuan"), "ASLAN = 1");
}

INSTANTIATE_TEST_SUITE_P(Loaded, FirstTeamBAnswer, ::testing::Bool());

TEST_F(Interstitials, BAnsweringRightAfterAShowsOnlyALoadedNewAd) {
  app_.Ads().FinishLoading(0);
  StartTurn();
  app_.Press("dogru");
  StartTurn();
  app_.Press("dogru");
  EXPECT_EQ(app_.Ads().Shows(), 0) << "ad 1 had not loaded; ad 0 was dropped";

  app_.Ads().FinishLoading(1);
  StartTurn();
  app_.Press("dogru");  // team A: requests ad 2
  app_.Ads().FinishLoading(2);
  StartTurn();
  app_.Press("dogru");
  EXPECT_EQ(app_.Ads().Log().back(), "show ad 2");
  EXPECT_EQ(app_.Ads().Shows(), 1);
}

TEST_F(Interstitials, TimeUpPassAndPauseNeitherRequestNorShow) {
  app_.Ads().FinishLoading(0);
  app_.Ads().ClearLog();
  for (int turn = 0; turn < 4; ++turn) {
    StartTurn();
    app_.Press("pas");
    app_.Press("stop");
    app_.Press("againPlay");
    app_.Press("skor");
    app_.AdvanceClock(180.0);
    ASSERT_EQ(Shown("dialog_panel"), true);
    app_.Press("devam_et");
  }
  EXPECT_EQ(app_.Ads().Log(), Strings{});
}

TEST(MenuAds, TheMenuNeitherRequestsNorShows) {
  harness::TestApp app;
  app.OpenMenu();
  for (const char* operation : {"ayar", "kaydet", "bilgi", "ana_menu", "ses_kapat", "ses_ac"}) {
    app.Press(operation);
  }
  EXPECT_EQ(app.Ads().Log(), Strings{});
}

}  // namespace
