#pragma once

#include <type_traits>
#include <utility>

#include <emscripten/val.h>

namespace web {

// A C++ handler as the bridge keeps it (of one JavaScript value, or of nothing): any
// callable, held once and shared by its copies, so a copy allocates and copies nothing.
// Each kind of callable brings the module its call and its destructor alone, where
// std::function brings a whole machinery of copies and types with every lambda.
template <class... Arguments>
class Handler {
 public:
  Handler() = default;
  template <class Function,
            class = std::enable_if_t<!std::is_same_v<std::decay_t<Function>, Handler>>>
  Handler(Function function) : held_(new Held<Function>(std::move(function))) {}
  Handler(const Handler& other) : held_(other.held_) { Keep(); }
  Handler(Handler&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
  Handler& operator=(Handler other) noexcept {
    std::swap(held_, other.held_);
    return *this;
  }
  ~Handler() { Drop(); }

  explicit operator bool() const { return held_ != nullptr; }
  void operator()(Arguments... arguments) const { held_->Call(std::move(arguments)...); }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual void Call(Arguments... arguments) = 0;
    int holders = 1;
  };
  template <class Function>
  struct Held final : Base {
    explicit Held(Function held) : function(std::move(held)) {}
    void Call(Arguments... arguments) override { function(std::move(arguments)...); }
    Function function;
  };

  void Keep() const {
    if (held_ != nullptr) ++held_->holders;
  }
  void Drop() {
    if (held_ != nullptr && --held_->holders == 0) delete held_;
  }

  Base* held_ = nullptr;
};

using JsHandler = Handler<emscripten::val>;
using TaskHandler = Handler<>;

}  // namespace web
