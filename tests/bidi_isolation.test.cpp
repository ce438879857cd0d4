// The display form of a player's text: wrapped in FSI ... PDI, with nothing inside
// able to end the wrapper early or leave anything open past it.
#include <gtest/gtest.h>

#include <string>

#include "web/services/BidiIsolation.h"

namespace {

// Readable names for the controls, in UTF-8.
const std::string kFsi = "\u2068";
const std::string kLri = "\u2066";
const std::string kRli = "\u2067";
const std::string kPdi = "\u2069";
const std::string kRlo = "\u202E";
const std::string kPdf = "\u202C";

struct Case {
  const char* what;
  std::string text;
  std::string shown;
};

TEST(BidiIsolation, WrapsTheTextSoThatTheWrapperHolds) {
  const Case cases[] = {
      {"plain text", "KURT", kFsi + "KURT" + kPdi},
      {"empty", "", kFsi + kPdi},
      {"an override left open ends at the wrapper", "A" + kRlo, kFsi + "A" + kRlo + kPdi},
      {"an embedding closed by itself stays", kRlo + "A" + kPdf, kFsi + kRlo + "A" + kPdf + kPdi},
      {"an isolate left open is closed", "A" + kRli, kFsi + "A" + kRli + kPdi + kPdi},
      {"each of several", kLri + kRli + kFsi + "x",
       kFsi + kLri + kRli + kFsi + "x" + kPdi + kPdi + kPdi + kPdi},
      {"an isolate closed by itself stays", kRli + "x" + kPdi, kFsi + kRli + "x" + kPdi + kPdi},
      {"a stray close is dropped", "A" + kPdi + kRlo, kFsi + "A" + kRlo + kPdi},
      {"a close after its own isolate's close is stray", kRli + "x" + kPdi + kPdi + kRlo,
       kFsi + kRli + "x" + kPdi + kRlo + kPdi},
      {"a stray close first", kPdi + kRli, kFsi + kRli + kPdi + kPdi},
      {"paragraph separators become spaces", "a\nb\rc\x1C" "d\x1D" "e\x1F" "f\u2029g\u0085h",
       kFsi + "a b c d e\x1F" "f g h" + kPdi},
      {"a line separator is not one", "a\u2028b", kFsi + "a\u2028b" + kPdi},
      {"other text as it is", "\u05E9 \u0628 👨‍👩‍👧 e\u0301 \uFFFD", kFsi + "\u05E9 \u0628 👨‍👩‍👧 e\u0301 \uFFFD" + kPdi},
      {"neighbours of the controls' bytes", "\u2065\u206A\u2060", kFsi + "\u2065\u206A\u2060" + kPdi},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(web::IsolatedForDisplay(c.text), c.shown) << c.what;
  }
}

}  // namespace
