// The game kept in the session's store from the moment "Oyna" opens it: after every
// change of turn, through the main menu and a reload, offered back by the menu with
// what it brings, asked about before "Oyna" drops it, and dropped for good when it
// cannot be read or never finished being put back.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/GameNames.h"
#include "app/KeptGame.h"
#include "fakes/TurkishText.h"
#include "harness/TestApp.h"

namespace app {

void PrintTo(const KeptGame& game, std::ostream* os) { *os << Written(game); }

}  // namespace app

namespace {

using engine::Fault;
using harness::TestApp;

const std::string kKey(app::names::kKeptGameKey);

class KeptGame : public ::testing::Test {
 protected:
  std::string Text(std::string_view label) { return app_.Screen().Label(label).Text(); }
  bool Visible(std::string_view field) { return app_.Screen().Showable(field).Visible(); }

  // The kept game's settings and score; its films are the summary's tests' (a record
  // reads back only if they give the score).
  std::optional<app::KeptGame> Kept() {
    const auto& session = app_.Session().Contents();
    const auto record = session.find(kKey);
    if (record == session.end()) return std::nullopt;
    auto game = app::Read(record->second, text_);
    if (game) game->films.clear();
    return game;
  }

  // On the menu: turn-length option, passes and names saved.
  void Save(std::int32_t time_option, std::int32_t passes, std::string_view a, std::string_view b) {
    app_.Press("ayar");
    app_.Screen().Dropdown("dropdown").Select(time_option);
    app_.Press("timeSettings");
    app_.Screen().Dropdown("dropdown2").Select(passes);
    app_.Press("pasSettings");
    app_.Screen().Entry("atakimi").Type(a);
    app_.Screen().Entry("btakimi").Type(b);
    app_.Press("kaydet");
  }

  // In a tab that keeps nothing yet: Kurt and Aslan on 240 seconds and 2 passes; team A
  // scores, and team B is on turn.
  void PlayAPoint() {
    app_.Session().Remove(kKey);
    app_.OpenMenu();
    Save(2, 2, "kurt", "aslan");
    app_.Press("oyun");
    app_.Press("GameStart");
    app_.AdvanceClock(3.0);
    app_.Press("dogru");
  }

  const app::KeptGame kAfterAPoint{{240, 2, "kurt", "aslan"}, {1, 0, 1}, {}};
  const fakes::TurkishText text_;
  TestApp app_{nullptr, TestApp::Screens::kEvening};
};

TEST_F(KeptGame, IsKeptFromTheMomentItOpensAndAfterEveryChangeOfTurn) {
  app_.OpenMenu();
  Save(2, 2, "kurt", "aslan");
  app_.Press("oyun");
  EXPECT_EQ(Kept(), (app::KeptGame{{240, 2, "kurt", "aslan"}, {0, 0, 0}, {}})) << "before any turn";
  app_.Press("GameStart");
  app_.AdvanceClock(240.0);
  ASSERT_TRUE(Visible("dialog_panel"));
  EXPECT_EQ(Kept(), (app::KeptGame{{240, 2, "kurt", "aslan"}, {0, 0, 1}, {}})) << "a time-up";
  app_.Press("devam_et");
  app_.Press("GameStart");
  app_.AdvanceClock(1.0);
  app_.Press("pas");
  EXPECT_EQ(Kept()->score, (app::Score{0, 0, 1})) << "a turn in play changes nothing kept";
  app_.Press("dogru");
  EXPECT_EQ(Kept()->score, (app::Score{0, 1, 2})) << "team B's point";
}

TEST_F(KeptGame, ComesBackFromTheMenuAsItWasAfterTheMainMenuOrAReload) {
  struct Case {
    const char* what;
    std::function<void(TestApp&)> leave;
  };
  const Case cases[] = {
      {"the main menu", [](TestApp& app) { app.Press("mainMenu"); }},
      {"a reload", [](TestApp& app) { app.OpenMenu(); }},
      {"a reload mid-turn",
       [](TestApp& app) {
         app.Press("GameStart");
         app.AdvanceClock(20.0);
         app.Press("pas");
         app.OpenMenu();
       }},
      {"the main menu in a pause",
       [](TestApp& app) {
         app.Press("GameStart");
         app.Press("stop");
         app.Press("mainMenu");
       }},
  };
  for (const Case& way : cases) {
    SCOPED_TRACE(way.what);
    PlayAPoint();
    way.leave(app_);
    ASSERT_EQ(app_.CurrentScreen(), "menu");
    EXPECT_TRUE(Visible("kayitli_oyun"));
    EXPECT_EQ(Text("kayitli_ozet"), "KURT 1 - 0 ASLAN · 4 dakika");
    app_.OpenMenu();
    EXPECT_TRUE(Visible("kayitli_oyun")) << "and after a reload";

    app_.Press("oyunaDon");
    ASSERT_EQ(app_.CurrentScreen(), "oyun");
    EXPECT_EQ(Text("team_name"), "ASLAN");
    EXPECT_EQ(Text("Apuan"), "KURT = 1");
    EXPECT_EQ(Text("Bpuan"), "ASLAN = 0");
    EXPECT_EQ(Text("pas_isim"), "PAS HAKKI = 2");
    EXPECT_TRUE(Visible("basla"));
    app_.Press("GameStart");
    app_.AdvanceClock(0.0);
    EXPECT_EQ(Text("time_text"), "239") << "a turn of the kept length";
    app_.Press("dogru");
    EXPECT_EQ(Text("Bpuan"), "ASLAN = 1");
    EXPECT_EQ(Kept(), (app::KeptGame{kAfterAPoint.settings, {1, 1, 2}, {}}));
  }
}

TEST_F(KeptGame, OynaOverAKeptGameAsksFirstAndVazgecKeepsTheOffer) {
  PlayAPoint();
  app_.Press("mainMenu");
  app_.Press("oyun");
  EXPECT_EQ(app_.CurrentScreen(), "menu");
  EXPECT_TRUE(Visible("yeni_oyun_sor"));
  EXPECT_EQ(Text("yeni_oyun_soru"), "KURT 1 - 0 ASLAN silinsin mi?");
  EXPECT_EQ(Kept(), kAfterAPoint);

  app_.Press("vazgec");
  EXPECT_FALSE(Visible("yeni_oyun_sor"));
  EXPECT_TRUE(Visible("kayitli_oyun"));
  EXPECT_EQ(Kept(), kAfterAPoint);
  app_.OpenMenu();
  EXPECT_TRUE(Visible("kayitli_oyun")) << "still offered after a reload";
}

TEST_F(KeptGame, YeniOyunStartsANewGameThatIsKeptInsteadForGood) {
  PlayAPoint();
  app_.Press("mainMenu");
  Save(4, 0, "ayı", "kartal");
  app_.Press("oyun");
  app_.Press("yeniOyun");
  ASSERT_EQ(app_.CurrentScreen(), "oyun");
  EXPECT_EQ(Text("Apuan"), "AYI = 0");
  EXPECT_EQ(Text("team_name"), "AYI");
  const app::KeptGame fresh{{300, 0, "ayı", "kartal"}, {0, 0, 0}, {}};
  EXPECT_EQ(Kept(), fresh);
  app_.OpenMenu();
  EXPECT_EQ(Text("kayitli_ozet"), "AYI 0 - 0 KARTAL · 5 dakika") << "the old game never comes back";
}

TEST_F(KeptGame, TheOfferBringsBackItsOwnSettingsAndNewOnesWaitForTheNextNewGame) {
  PlayAPoint();
  app_.OpenMenu();
  Save(4, 0, "ayı", "kartal");
  app_.Press("oyunaDon");
  app_.Press("GameStart");
  app_.AdvanceClock(0.0);
  EXPECT_EQ(Text("time_text"), "239");
  EXPECT_EQ(Text("pas_isim"), "PAS HAKKI = 2");
  EXPECT_EQ(Text("Apuan"), "KURT = 1");
}

TEST_F(KeptGame, ARecordThisVersionCannotReadIsDroppedAndNotOffered) {
  const char* records[] = {"", "kept game 1\n", "kept game 2\nturnSeconds 240\n", "\xFF\xFE"};
  for (const char* record : records) {
    SCOPED_TRACE(record);
    ASSERT_TRUE(app_.Session().Write(kKey, record));
    app_.OpenMenu();
    EXPECT_FALSE(Visible("kayitli_oyun"));
    EXPECT_FALSE(app_.Session().Contents().contains(kKey));
    app_.Press("oyun");
    EXPECT_EQ(app_.CurrentScreen(), "oyun") << "Oyna asks nothing";
  }
}

TEST_F(KeptGame, OneThatNeverFinishedBeingPutBackIsDroppedReportedOnceAndNeverOffered) {
  PlayAPoint();
  // The page stopped in the middle of the game's start-up (it ran out of memory).
  ASSERT_TRUE(app_.Session().Write(app::names::kPuttingBackKey, "1"));
  app_.Diagnostics().Expect({Fault::Kind::kDroppedRecord, "menu", "kept game"});
  app_.OpenMenu();
  EXPECT_EQ(app_.Diagnostics().Outstanding(), 0u);
  EXPECT_FALSE(Visible("kayitli_oyun"));
  EXPECT_EQ(Kept(), std::nullopt);
  app_.OpenMenu();
  EXPECT_FALSE(Visible("kayitli_oyun")) << "nor after the next reload, which reports nothing";
}

TEST_F(KeptGame, OneThatMakesTheGameFailAsItOpensIsDroppedAndPlayGoesOn) {
  PlayAPoint();
  app_.OpenMenu();
  app_.Device().ThrowOnNextCall();
  EXPECT_THROW(app_.Press("oyunaDon"), std::runtime_error);
  app_.Diagnostics().Expect({Fault::Kind::kInterruptedOpening, "oyun", "oyun"});
  app_.Diagnostics().Expect({Fault::Kind::kDroppedRecord, "oyun", "kept game"});
  app_.AdvanceClock(0.0);
  EXPECT_EQ(app_.Diagnostics().Outstanding(), 0u);
  ASSERT_EQ(app_.CurrentScreen(), "oyun");
  EXPECT_EQ(Text("Apuan"), "KURT = 0") << "a new game, on the settings it was started with";
  EXPECT_EQ(Kept(), (app::KeptGame{kAfterAPoint.settings, {0, 0, 0}, {}}));
}

TEST_F(KeptGame, AStoreThatStartsToRefuseLeavesNoOlderGameToComeBack) {
  struct Case {
    const char* what;
    std::function<void(TestApp&)> then;
  };
  const Case cases[] = {
      {"the next point", [](TestApp& app) {
         app.Press("GameStart");
         app.Press("dogru");
       }},
      {"a new game", [](TestApp& app) {
         app.Press("mainMenu");
         app.Press("oyun");
         app.Press("yeniOyun");
       }},
  };
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.what);
    PlayAPoint();
    ASSERT_EQ(Kept(), kAfterAPoint);
    app_.Session().RefuseWrites(true);
    refused.then(app_);
    EXPECT_EQ(Kept(), std::nullopt);
    app_.OpenMenu();
    EXPECT_FALSE(Visible("kayitli_oyun"));
    app_.Session().RefuseWrites(false);
  }
}

TEST_F(KeptGame, AStoreThatRefusesKeepsNothingAndPlayGoesOn) {
  app_.Session().RefuseWrites(true);
  PlayAPoint();
  EXPECT_EQ(Text("Apuan"), "KURT = 1");
  app_.Press("mainMenu");
  EXPECT_FALSE(Visible("kayitli_oyun"));
  app_.Press("oyun");
  EXPECT_EQ(app_.CurrentScreen(), "oyun");
}

}  // namespace
