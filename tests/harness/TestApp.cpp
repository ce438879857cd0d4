#include "harness/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/GameScreens.h"
#include "harness/LayoutControl.h"
#include "null/NullControl.h"

namespace harness {

TestApp::TestApp(platform::Random* random, Screens screens) : draws_(random), screens_(screens) {
  if (screens_ == Screens::kEvening) fakes_.stage.ShapeForTheEvening();
}

void TestApp::OpenMenu() { Open("menu"); }

void TestApp::OpenGame(const StoredSettings& settings) {
  fakes_.store.SetInt("sure", settings.sure);
  fakes_.store.SetInt("pas", settings.pas);
  fakes_.store.SetString("atakimi", settings.atakimi);
  fakes_.store.SetString("btakimi", settings.btakimi);
  fakes_.store.ClearLog();
  Open("oyun");
}

void TestApp::Open(std::string_view screen) {
  engine_.reset();
  evening_.reset();
  engine::ScreenCatalog screens = app::GameScreens();
  if (screens_ == Screens::kEvening) {
    evening_ = std::make_unique<app::Evening>(fakes_.session, fakes_.store,
                                              draws_ ? *draws_ : fakes_.random, fakes_.text,
                                              fakes_.share, fakes_.diagnostics);
    screens = evening_->Screens();
  }
  fakes_.stage.NewPage();
  engine_ = std::make_unique<engine::Engine>(fakes_.ToBackend(draws_), std::move(screens),
                                             std::string(screen));
  WakeAt(now_);
  fakes_.stage.StampFirst();
}

void TestApp::ArmControls() { fakes_.stage.StampRevealsWith(&now_); }

void TestApp::PauseTurnAsked() { Tap(Evening().PauseTurn(), now_); }

app::Evening& TestApp::Evening() const {
  if (!evening_) throw std::logic_error("the bare controllers have no evening");
  return *evening_;
}

void TestApp::Press(std::string_view operation) {
  EXPECT_TRUE(Screen().Reachable(operation))
      << "the layout does not show the control of " << operation << " now";
  TapAt(operation, now_);
}

void TestApp::TapAt(std::string_view operation, double time) {
  Tap(LayoutControl(fakes_.stage, Screen(), operation), time);
}

void TestApp::PressIgnoringLayout(std::string_view operation) {
  Tap(null::NullControl(operation), now_);
}

// The test's clock moves first: time passes even when the event throws.
void TestApp::Tap(const engine::Control& control, double time) {
  now_ = std::max(now_, time);
  next_wake_ = Running().Tap(control, time);
}

void TestApp::WakeAt(double time) {
  now_ = std::max(now_, time);
  next_wake_ = Running().Wake(time);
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
