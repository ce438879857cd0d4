#include "harness/TestApp.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/GameScreens.h"

namespace harness {

engine::Layout* TestApp::TestStage::Open(std::string_view screen) {
  if (screen == "menu") {
    layouts_.push_back(FakeLayout::For<menu_kontrol>());
  } else if (screen == "oyun") {
    layouts_.push_back(FakeLayout::For<Start_Game>());
  } else {
    return nullptr;
  }
  return layouts_.back().get();
}

TestApp::TestApp(platform::Random* random)
    : host_(stage_, {store_, random ? *random : random_, device_, text_, ads_},
            engine::GameScreens()) {}

void TestApp::OpenMenu() {
  host_.Load("menu");
  ExpectNothingMissing();
}

void TestApp::OpenGame(const StoredSettings& settings) {
  store_.SetInt("sure", settings.sure);
  store_.SetInt("pas", settings.pas);
  store_.SetString("atakimi", settings.atakimi);
  store_.SetString("btakimi", settings.btakimi);
  store_.ClearLog();
  host_.Load("oyun");
  ExpectNothingMissing();
}

void TestApp::Press(std::string_view operation) {
  EXPECT_TRUE(host_.Run(operation)) << "no operation " << operation;
  ExpectNothingMissing();
}

void TestApp::AdvanceClock(double seconds) {
  host_.AdvanceClock(seconds);
  ExpectNothingMissing();
}

Start_Game& TestApp::Game() {
  auto* game = host_.CurrentController<Start_Game>();
  if (game == nullptr) throw std::logic_error("the game screen is not on show");
  return *game;
}

menu_kontrol& TestApp::Menu() {
  auto* menu = host_.CurrentController<menu_kontrol>();
  if (menu == nullptr) throw std::logic_error("the menu screen is not on show");
  return *menu;
}

FakeLayout& TestApp::Screen() {
  if (layouts_.empty()) throw std::logic_error("no screen opened");
  return *layouts_.back();
}

void TestApp::ExpectNothingMissing() {
  std::string missing;
  for (std::string_view name : host_.MissingFields()) missing += std::string(name) + " ";
  EXPECT_TRUE(missing.empty()) << "layout lacks: " << missing;
}

}  // namespace harness
