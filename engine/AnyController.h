#pragma once

#include <memory>
#include <string_view>

#include "engine/Binding.h"
#include "platform/Services.h"

namespace engine {

// A controller of any class, as the engine runs it.
class AnyController {
 public:
  virtual ~AnyController() = default;
  virtual void Start() = 0;
  // Runs the named operation; false when the controller has none of that name.
  virtual bool Run(std::string_view operation) = 0;
  virtual bool Has(std::string_view operation) const = 0;
};

// Holds a controller of one class, bound to its layout when it is built. An app may
// derive from it to do more around the start-up and the operations (a game put back
// as it was, and kept).
template <class Controller>
class ControllerOf : public AnyController {
 public:
  ControllerOf(const platform::Services& services, Layout& layout,
               const FieldFaultHandler& on_fault)
      : controller_(services) {
    Bind(controller_, layout, stand_ins_, on_fault);
  }

  void Start() override { controller_.Start(); }

  bool Run(std::string_view operation) override {
    const auto* found = Find(operation);
    if (found != nullptr) (controller_.*found->run)();
    return found != nullptr;
  }

  bool Has(std::string_view operation) const override { return Find(operation) != nullptr; }

  Controller& controller() { return controller_; }
  const Controller& controller() const { return controller_; }

 private:
  static const typename platform::LayoutContract<Controller>::Operation* Find(
      std::string_view operation) {
    for (const auto& candidate : Controller::Contract().operations) {
      if (candidate.name == operation) return &candidate;
    }
    return nullptr;
  }

  StandIns stand_ins_;  // outlives the controller, which may point into it
  Controller controller_;
};

}  // namespace engine
