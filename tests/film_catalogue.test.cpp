// The 349 films, their pairing of title and picture slot, and the draw.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "harness/GameScreenTest.h"

namespace {

using FilmCatalogue = harness::GameScreenTest;

TEST_F(FilmCatalogue, HoldsAllFilmsOnceEachAndInSlotOrder) {
  const Start_Game& game = app_.Game();
  ASSERT_EQ(game.filmname.size(), 349u);
  ASSERT_EQ(game.images.size(), 349u);
  EXPECT_EQ(game.filmname.front(), "Acı Tatlı Ekşi");
  EXPECT_EQ(game.filmname.back(), "Zor Ölüm");
  EXPECT_EQ(std::set<std::string>(game.filmname.begin(), game.filmname.end()).size(), 349u);
  for (int i = 0; i < 349; ++i) {
    EXPECT_EQ(game.images[i], &app_.Screen().Sprite("s" + std::to_string(i))) << "slot " << i;
  }
}

TEST_F(FilmCatalogue, IsRebuiltFromEachNewLayout) {
  app_.Press("mainMenu");
  app_.Press("oyun");
  ASSERT_EQ(app_.OpenCount(), 3u);
  EXPECT_EQ(app_.Game().images.size(), 349u);
  EXPECT_EQ(app_.Game().images[17], &app_.Screen().Sprite("s17"));
  EXPECT_NE(app_.Game().images[17], &app_.Opened(0).Sprite("s17"));
}

// A few titles at known places, drawn through the random source.
struct Draw {
  friend void PrintTo(const Draw& draw, std::ostream* os) { *os << draw.index; }
  int index;
  const char* title;
};

class FilmDraw : public harness::GameScreenTest, public ::testing::WithParamInterface<Draw> {};

TEST_P(FilmDraw, ShowsTheDrawnSlotWithItsTitle) {
  app_.Random().Queue(GetParam().index);
  app_.Press("GameStart");
  EXPECT_EQ(app_.Game().rastgele, GetParam().index);
  EXPECT_EQ(Picture("randomImage").SpriteName(), "s" + std::to_string(GetParam().index));
  EXPECT_EQ(Text("film_isim"), GetParam().title);
  EXPECT_EQ(app_.Random().Bounds(), std::vector<std::int32_t>{349});
}

INSTANTIATE_TEST_SUITE_P(KnownTitles, FilmDraw,
                         ::testing::Values(Draw{0, "Acı Tatlı Ekşi"}, Draw{17, "Av Mevsimi"},
                                           Draw{76, "İçimdeki Ses"}, Draw{100, "Kolay Para"},
                                           Draw{348, "Zor Ölüm"}),
                         [](const auto& info) { return "s" + std::to_string(info.param.index); });

TEST_F(FilmCatalogue, EveryDrawShowsPictureAndTitleOfOneSlot) {
  for (int i = 0; i < 349; ++i) {
    app_.Random().Queue(i);
    app_.PressIgnoringLayout("randomfilm");  // no control runs it
    EXPECT_EQ(Picture("randomImage").SpriteName(), "s" + std::to_string(i));
    EXPECT_EQ(Text("film_isim"), app_.Game().filmname[i]) << "slot " << i;
  }
}

TEST_F(FilmCatalogue, TheSameFilmMayComeTwiceInARow) {
  app_.Random().Queue(42);
  app_.Random().Queue(42);
  app_.Press("GameStart");
  app_.Press("pas");
  EXPECT_EQ(Draws(), 2u);
  EXPECT_EQ(Picture("randomImage").SpriteName(), "s42");
  EXPECT_EQ(Label("film_isim").Texts(), (std::vector<std::string>{"Dağ", "Dağ"}));
}

// The layout may shape `images`; the draw must follow it, not the title list.
TEST_F(FilmCatalogue, DrawIsBoundedByThePictureList) {
  app_.Game().images.resize(10);
  app_.Random().Queue(9);
  app_.PressIgnoringLayout("randomfilm");  // no control runs it
  EXPECT_EQ(app_.Random().Bounds(), std::vector<std::int32_t>{10});
  EXPECT_EQ(Picture("randomImage").SpriteName(), "s9");
}

}  // namespace
