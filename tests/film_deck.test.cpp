// The films as a deck: no film comes back until all 349 have been shown, across the menu,
// a reload and the next evening; a deck the store lost or damaged is shuffled anew; the
// players may let films come back, and the game then draws as it always did.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/FilmDeck.h"
#include "app/GameNames.h"
#include "fakes/FakePreferences.h"
#include "fakes/QueuedRandom.h"
#include "fakes/SeededRandom.h"
#include "game/FilmTitles.h"
#include "harness/TestApp.h"

namespace {

constexpr int kFilms = game::kFilmCount;

TEST(FilmDeck, DealsEveryFilmOnceBeforeAnyComesBackAndGoesOnAcrossReloads) {
  fakes::SeededRandom source(20270102);
  fakes::FakePreferences store;
  std::vector<int> dealt;
  // A reload every 100 draws: each deck a new object on the same store.
  for (int reload = 0; reload < 10; ++reload) {
    app::FilmDeck deck(source, store, kFilms);
    for (int draw = 0; draw < 100; ++draw) dealt.push_back(deck.Below(kFilms));
  }
  for (std::size_t round = 0; round + kFilms <= dealt.size(); round += kFilms) {
    const std::set<int> films(dealt.begin() + round, dealt.begin() + round + kFilms);
    EXPECT_EQ(films.size(), static_cast<std::size_t>(kFilms)) << "round from draw " << round;
  }
  EXPECT_NE(std::vector<int>(dealt.begin(), dealt.begin() + kFilms),
            std::vector<int>(dealt.begin() + kFilms, dealt.begin() + 2 * kFilms))
      << "each round a new shuffle";
}

TEST(FilmDeck, TellsTheCardItWillDealNextAndPassesOtherDrawsToItsSource) {
  fakes::QueuedRandom source;
  fakes::FakePreferences store;
  app::FilmDeck deck(source, store, kFilms);
  std::vector<int> told;
  deck.OnNextDrawn([&](std::int32_t bound, std::int32_t next) {
    EXPECT_EQ(bound, kFilms);
    told.push_back(next);
  });
  const int first = deck.Below(kFilms);
  const int second = deck.Below(kFilms);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], second);
  EXPECT_NE(first, second);
  source.Queue(3);
  EXPECT_EQ(deck.Below(7), 3) << "another bound is the source's";
}

TEST(FilmDeck, ADeckTheStoreLostOrDamagedIsShuffledAnew) {
  std::string whole;
  for (int card = 0; card < kFilms; ++card) whole += (card ? " " : "") + std::to_string(card);
  struct Case {
    const char* what;
    std::string cards;
    int dealt;
    bool kept;
  };
  const Case cases[] = {
      {"a whole deck, half dealt", whole, 200, true},
      {"nothing", "", 0, false},
      {"a card twice", "0 0" + whole.substr(3), 10, false},
      {"a card out of the deck", whole + " 349", 10, false},
      {"a card short", whole.substr(0, whole.rfind(' ')), 10, false},
      {"not numbers", "a b c", 10, false},
      {"dealt beyond the deck", whole, 350, false},
      {"dealt below nothing", whole, -1, false},
  };
  for (const Case& kept : cases) {
    SCOPED_TRACE(kept.what);
    fakes::QueuedRandom source;  // a shuffle by it is a plain rotation: 1, 2, ..., 348, 0
    fakes::FakePreferences store;
    store.SetString(app::names::kDeckKey, kept.cards);
    store.SetInt(app::names::kDeckDealtKey, kept.dealt);
    app::FilmDeck deck(source, store, kFilms);
    EXPECT_EQ(deck.Below(kFilms), kept.kept ? kept.dealt : 1);
    EXPECT_EQ(source.Bounds().empty(), kept.kept) << "shuffled only when it could not go on";
  }
}

// Through the game: the films shown on a pass after pass, across turns and a return to
// the menu; or, with films that may come back, the game's own draws.
TEST(FilmDeck, ShowsTheGameNoFilmTwiceUnlessThePlayersLetThemComeBack) {
  fakes::SeededRandom source(7);
  harness::TestApp app(&source, harness::TestApp::Screens::kEvening);
  std::set<std::string> titles;
  int shown = 0;
  for (int game = 0; game < 2; ++game) {
    app.OpenGame({180, 6, "kurt", "aslan"});
    for (int turn = 0; turn < 25; ++turn) {
      app.Press("GameStart");
      for (int pass = 0; pass <= 6; ++pass) {
        titles.insert(app.Screen().Label("film_isim").Text());
        ++shown;
        if (pass < 6) app.Press("pas");
      }
      app.Press("dogru");
    }
  }
  EXPECT_EQ(shown, 350);
  EXPECT_EQ(titles.size(), static_cast<std::size_t>(kFilms)) << "all 349, the 350th a new round's";

  harness::TestApp repeats(nullptr, harness::TestApp::Screens::kEvening);
  repeats.Store().SetInt(app::names::kFilmsMayRepeatKey, 1);
  repeats.OpenGame({});
  for (const int film : {17, 17}) {
    repeats.Random().Queue(film);
    repeats.Press("GameStart");
    EXPECT_EQ(repeats.Screen().Label("film_isim").Text(), "Av Mevsimi");
    repeats.Press("dogru");
  }
}

}  // namespace
