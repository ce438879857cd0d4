#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fakes/Shows.h"
#include "fakes/Tripwire.h"
#include "platform/Elements.h"

namespace fakes {

class FakeLabel final : public Shows<platform::TextLabel> {
 public:
  // The text the layout gave the label, kept until the controller writes one.
  static constexpr std::string_view kLayoutText = "(layout text)";

  void SetText(std::string_view text) override {
    throw_.Cross();
    texts_.emplace_back(text);
  }
  std::string Text() const { return texts_.empty() ? std::string(kLayoutText) : texts_.back(); }
  // Every text written, oldest first.
  const std::vector<std::string>& Texts() const { return texts_; }
  // The next text written throws instead, as a refused browser call would.
  void ThrowOnNextText() { throw_.Arm(); }

 private:
  std::vector<std::string> texts_;
  Tripwire throw_;
};

}  // namespace fakes
