#pragma once

#include <string>
#include <string_view>

#include "engine/Control.h"
#include "harness/FakeLayout.h"
#include "harness/TestStage.h"

namespace harness {

// The control of an operation in one opened layout: on show while that layout is on
// show and shows it there.
class LayoutControl final : public engine::Control {
 public:
  LayoutControl(const TestStage& stage, const FakeLayout& layout, std::string_view operation)
      : stage_(stage), layout_(layout), operation_(operation) {}
  std::string_view Operation() const override { return operation_; }
  bool OnShow() const override {
    return stage_.Current() == &layout_ && layout_.Reachable(operation_);
  }
  double OnShowSince() const override { return layout_.ShownSince(operation_); }

 private:
  const TestStage& stage_;
  const FakeLayout& layout_;
  std::string operation_;
};

}  // namespace harness
