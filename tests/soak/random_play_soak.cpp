// `make soak`, native half: the random play of random_play.test.cpp, each of its runs
// a hundred thousand operations long (a million in all), on both screens' controllers
// through the engine's two doors, under AddressSanitizer and UndefinedBehaviorSanitizer
// (either stops the run at its first fault). Prints the operations run, the faults
// (failed checks of play's invariants, leaks) and the time, beside their aims.
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr long kAimOperations = 1'000'000;

class Tally final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (result.failed()) ++faults;
  }
  void OnTestEnd(const ::testing::TestInfo& test) override {
    const ::testing::TestResult& result = *test.result();
    for (int i = 0; i < result.test_property_count(); ++i) {
      if (std::string(result.GetTestProperty(i).key()) == "steps") {
        operations += std::stol(result.GetTestProperty(i).value());
      }
    }
  }

  long operations = 0;
  long faults = 0;
};

void Figure(const char* label, const std::string& value, const std::string& aim, bool met) {
  std::printf("  %-36s %14s   aim %-12s%s\n", label, value.c_str(), aim.c_str(), met ? "" : " MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(filter, "Seeds/RandomPlay.*");
  auto* tally = new Tally;  // the listener list owns it
  ::testing::UnitTest::GetInstance()->listeners().Append(tally);
  const auto start = std::chrono::steady_clock::now();
  const int failed = RUN_ALL_TESTS();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const long leaks = __lsan_do_recoverable_leak_check();
  const long faults = tally->faults + leaks;

  std::printf("\nRandom play under the sanitizers, both controllers through the engine's doors\n");
  const bool enough = tally->operations >= kAimOperations;
  Figure("operations run", std::to_string(tally->operations),
         ">= " + std::to_string(kAimOperations), enough);
  Figure("faults (failed checks, leaks)", std::to_string(faults), "0", faults == 0);
  char took[32];
  std::snprintf(took, sizeof took, "%.1f s", elapsed.count());
  Figure("time", took, "(none)", true);
  return failed != 0 || faults != 0 || !enough;
}
