#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Binding.h"
#include "platform/Services.h"

namespace engine {

// The controller of the screen on show, whatever its class.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual void Start() = 0;
  // Runs the named operation; false when the controller has none of that name.
  virtual bool Run(std::string_view operation) = 0;
  // Fields the layout did not provide.
  virtual const std::vector<std::string_view>& MissingFields() const = 0;
};

template <class Controller>
class ControllerScreen final : public Screen {
 public:
  ControllerScreen(const platform::Services& services, Layout& layout)
      : controller_(services), missing_(Bind(controller_, Controller::Contract(), layout)) {}

  void Start() override { controller_.Start(); }

  bool Run(std::string_view operation) override {
    for (const auto& candidate : Controller::Contract().operations) {
      if (candidate.name != operation) continue;
      (controller_.*candidate.run)();
      return true;
    }
    return false;
  }

  const std::vector<std::string_view>& MissingFields() const override { return missing_; }

  Controller& controller() { return controller_; }

 private:
  Controller controller_;
  std::vector<std::string_view> missing_;
};

template <class Controller>
std::unique_ptr<Screen> MakeScreen(const platform::Services& services, Layout& layout) {
  return std::make_unique<ControllerScreen<Controller>>(services, layout);
}

}  // namespace engine
