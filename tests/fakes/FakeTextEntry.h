#pragma once

#include <string>
#include <string_view>

#include "fakes/Shows.h"
#include "platform/Elements.h"

namespace fakes {

class FakeTextEntry final : public Shows<platform::TextEntry> {
 public:
  std::string Text() const override { return text_; }
  void Type(std::string_view text) { text_ = text; }

 private:
  std::string text_;
};

}  // namespace fakes
