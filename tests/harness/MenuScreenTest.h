#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness/TestApp.h"

namespace harness {

using Strings = std::vector<std::string>;

// The menu screen opened on an empty store.
class MenuScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { app_.OpenMenu(); }

  std::optional<bool> Shown(std::string_view element) {
    return app_.Screen().Element(element).Shown();
  }
  std::optional<bool> PictureShown(std::string_view picture) {
    return app_.Screen().Picture(picture).Shown();
  }
  const Strings& Heard() { return app_.Screen().Source().Log(); }
  fakes::FakePreferences::Value Stored(std::string_view key) {
    return app_.Store().Contents().at(std::string(key));
  }
  // With the settings panel open: chooses options of both drop-down lists the way their
  // change events would.
  void Choose(std::int32_t time_option, std::int32_t pass_option) {
    app_.Screen().Dropdown("dropdown").Select(time_option);
    app_.Press("timeSettings");
    app_.Screen().Dropdown("dropdown2").Select(pass_option);
    app_.Press("pasSettings");
  }
  // With the settings panel open: types both names and saves.
  void SaveNames(std::string_view a, std::string_view b) {
    app_.Screen().Entry("atakimi").Type(a);
    app_.Screen().Entry("btakimi").Type(b);
    app_.Press("kaydet");
  }

  TestApp app_;
};

}  // namespace harness
