#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ScreenHost.h"
#include "fakes/FakeAds.h"
#include "fakes/FakeDevice.h"
#include "fakes/FakePreferences.h"
#include "fakes/FakeRandom.h"
#include "fakes/TurkishText.h"
#include "game/Start_Game.h"
#include "harness/FakeLayout.h"
#include "menu/menu_kontrol.h"

namespace harness {

// The four stored settings, as the menu would have written them.
struct StoredSettings {
  std::int32_t sure = 180;
  std::int32_t pas = 1;
  std::string atakimi = "A";
  std::string btakimi = "B";
};

// Opens screens on fresh fake layouts, lets a test press a screen's operations by
// name and move the fake clock, and keeps every layout it opened for the tests to look at.
class TestApp {
 public:
  // random: the source the controllers draw from; the app's QueuedRandom if null.
  explicit TestApp(platform::Random* random = nullptr);

  void OpenMenu();
  // Seeds the store (then clears its log) and loads the game screen.
  void OpenGame(const StoredSettings& settings);

  // Runs the operation of the screen on show; fails the test if it has none.
  void Press(std::string_view operation);
  void AdvanceClock(double seconds);

  std::string_view CurrentScreen() const { return host_.CurrentScreen(); }
  // The controller on show; throws if the screen on show is another.
  Start_Game& Game();
  menu_kontrol& Menu();
  // The layout opened last, and every one opened so far, oldest first.
  FakeLayout& Screen();
  FakeLayout& Opened(std::size_t n) { return *layouts_.at(n); }
  std::size_t OpenCount() const { return layouts_.size(); }

  engine::ScreenHost& Host() { return host_; }
  fakes::FakePreferences& Store() { return store_; }
  fakes::QueuedRandom& Random() { return random_; }
  fakes::FakeAdSdk& Ads() { return ads_; }
  fakes::FakeDevice& Device() { return device_; }

 private:
  class TestStage final : public engine::Stage {
   public:
    explicit TestStage(std::vector<std::unique_ptr<FakeLayout>>& layouts) : layouts_(layouts) {}
    engine::Layout* Open(std::string_view screen) override;

   private:
    std::vector<std::unique_ptr<FakeLayout>>& layouts_;
  };

  void ExpectNothingMissing();

  fakes::FakePreferences store_;
  fakes::QueuedRandom random_;
  fakes::FakeDevice device_;
  fakes::TurkishText text_;
  fakes::FakeAdSdk ads_;
  std::vector<std::unique_ptr<FakeLayout>> layouts_;
  TestStage stage_{layouts_};
  engine::ScreenHost host_;
};

}  // namespace harness
