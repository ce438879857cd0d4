// The settings the menu stores for the game screen.
#include <gtest/gtest.h>

#include <limits>

#include "harness/MenuScreenTest.h"

namespace {

using harness::Strings;
using Value = fakes::FakePreferences::Value;
using MenuSettings = harness::MenuScreenTest;

TEST_F(MenuSettings, StartupWritesTheDefaultsInOrder) {
  EXPECT_EQ(app_.Store().Log(),
            (Strings{"write pas", "write sure", "write atakimi", "write btakimi"}));
  EXPECT_EQ(Stored("pas"), Value{1});
  EXPECT_EQ(Stored("sure"), Value{180});
  EXPECT_EQ(Stored("atakimi"), Value{"A"});
  EXPECT_EQ(Stored("btakimi"), Value{"B"});
  EXPECT_EQ(app_.Device().KeepAwakeCalls(), 1);
  EXPECT_EQ(Heard(), Strings{"play ana_ses"});
}

TEST_F(MenuSettings, SaveWritesNamesThenTurnThenPasses) {
  app_.Press("ayar");
  Choose(4, 0);
  app_.Store().ClearLog();
  SaveNames("kurt", "aslan");
  EXPECT_EQ(app_.Store().Log(),
            (Strings{"write atakimi", "write btakimi", "write sure", "write pas"}));
  EXPECT_EQ(Stored("sure"), Value{300});
  EXPECT_EQ(Stored("pas"), Value{0});
  EXPECT_EQ(Stored("atakimi"), Value{"kurt"}) << "names are stored as typed";
  EXPECT_EQ(Stored("btakimi"), Value{"aslan"});
  EXPECT_EQ(Heard().back(), "play ayar_ses");
}

struct Names {
  const char* typed_a;
  const char* typed_b;
  const char* stored_a;
  const char* stored_b;
  friend void PrintTo(const Names& n, std::ostream* os) {
    *os << '"' << n.typed_a << "\" \"" << n.typed_b << '"';
  }
};

class SavedNames : public harness::MenuScreenTest, public ::testing::WithParamInterface<Names> {};

// Only an empty name falls back to its default; blanks are a name like any other.
TEST_P(SavedNames, AreStoredAsTypedUnlessEmpty) {
  app_.Press("ayar");
  SaveNames(GetParam().typed_a, GetParam().typed_b);
  EXPECT_EQ(Stored("atakimi"), Value{GetParam().stored_a});
  EXPECT_EQ(Stored("btakimi"), Value{GetParam().stored_b});
}

INSTANTIATE_TEST_SUITE_P(Typed, SavedNames,
                         ::testing::Values(Names{"", "", "A", "B"},
                                           Names{" ", "   ", " ", "   "},
                                           Names{"", "aslan", "A", "aslan"},
                                           Names{"kurt", "", "kurt", "B"},
                                           Names{"istanbul", "Ördek", "istanbul", "Ördek"}));

struct Option {
  int index;
  int seconds;
  friend void PrintTo(const Option& o, std::ostream* os) { *os << o.index; }
};

class Options : public harness::MenuScreenTest, public ::testing::WithParamInterface<Option> {};

// Option i of the passes list gives i passes.
TEST_P(Options, MapToTurnSecondsAndPasses) {
  app_.Press("ayar");
  Choose(GetParam().index, GetParam().index);
  SaveNames("", "");
  EXPECT_EQ(Stored("sure"), Value{GetParam().seconds});
  EXPECT_EQ(Stored("pas"), Value{GetParam().index});
}

INSTANTIATE_TEST_SUITE_P(SevenOptions, Options,
                         ::testing::Values(Option{0, 180}, Option{1, 210}, Option{2, 240},
                                           Option{3, 270}, Option{4, 300}, Option{5, 330},
                                           Option{6, 360}));

class OutOfRangeOption : public harness::MenuScreenTest,
                         public ::testing::WithParamInterface<int> {};

TEST_P(OutOfRangeOption, LeavesTheChoiceUnchanged) {
  app_.Press("ayar");
  Choose(3, 5);
  Choose(GetParam(), GetParam());
  EXPECT_EQ(app_.Menu().sure, 270);
  EXPECT_EQ(app_.Menu().pas, 5);
  SaveNames("", "");
  EXPECT_EQ(Stored("sure"), Value{270});
  EXPECT_EQ(Stored("pas"), Value{5});
}

INSTANTIATE_TEST_SUITE_P(Indices, OutOfRangeOption,
                         ::testing::Values(-1, 7, 100, std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max()));

// The page offers no way out of the settings but saving; a layout that did would lose
// the choices.
TEST_F(MenuSettings, ChoicesAreNotStoredUntilSaved) {
  app_.Press("ayar");
  app_.Store().ClearLog();
  Choose(4, 6);
  EXPECT_TRUE(app_.Store().Log().empty());
  app_.PressIgnoringLayout("oyun");
  EXPECT_EQ(app_.Game().timer2, 180);
  EXPECT_EQ(app_.Game().pasHakki2, 1);
}

}  // namespace
