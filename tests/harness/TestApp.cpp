#include "harness/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "app/GameScreens.h"

namespace harness {

engine::Layout* TestStage::Open(std::string_view screen) {
  std::unique_ptr<FakeLayout> layout;
  if (screen == "menu") layout = FakeLayout::For<menu_kontrol>(screen);
  if (screen == "oyun") layout = FakeLayout::For<Start_Game>(screen);
  current_ = layout.get();
  if (layout) layouts_.push_back(std::move(layout));
  return current_;
}

FakeLayout& TestStage::Last() const {
  if (layouts_.empty()) throw std::logic_error("no screen opened");
  return *layouts_.back();
}

TestApp::TestApp(platform::Random* random) : draws_(random ? *random : random_) {}

void TestApp::OpenMenu() { Open("menu"); }

void TestApp::OpenGame(const StoredSettings& settings) {
  store_.SetInt("sure", settings.sure);
  store_.SetInt("pas", settings.pas);
  store_.SetString("atakimi", settings.atakimi);
  store_.SetString("btakimi", settings.btakimi);
  store_.ClearLog();
  Open("oyun");
}

void TestApp::Open(std::string_view screen) {
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>(
      engine::Backend{store_, draws_, device_, text_, ads_, stage_, diagnostics_},
      app::GameScreens(), std::string(screen));
  WakeAt(now_);
}

void TestApp::Press(std::string_view operation) {
  EXPECT_TRUE(Screen().Reachable(operation))
      << "the layout does not show the control of " << operation << " now";
  TapAt(operation, now_);
}

void TestApp::TapAt(std::string_view operation, double time) {
  Tap(LayoutControl(stage_, Screen(), operation), time);
}

void TestApp::PressIgnoringLayout(std::string_view operation) {
  Tap(ControlShownAnywhere(operation), now_);
}

void TestApp::Tap(const engine::Control& control, double time) {
  next_wake_ = Running().Tap(control, time);
  now_ = std::max(now_, time);
}

void TestApp::WakeAt(double time) {
  next_wake_ = Running().Wake(time);
  now_ = std::max(now_, time);
}

std::string_view TestApp::CurrentScreen() const { return Running().CurrentScreen(); }

Start_Game& TestApp::Game() {
  auto* game = Running().CurrentController<Start_Game>();
  if (game == nullptr) throw std::logic_error("the game screen is not on show");
  return *game;
}

menu_kontrol& TestApp::Menu() {
  auto* menu = Running().CurrentController<menu_kontrol>();
  if (menu == nullptr) throw std::logic_error("the menu screen is not on show");
  return *menu;
}

engine::Engine& TestApp::Running() const {
  if (!engine_) throw std::logic_error("no screen opened");
  return *engine_;
}

}  // namespace harness
