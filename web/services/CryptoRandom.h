#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Random.h"

namespace web {

// xoshiro128** seeded once from crypto.getRandomValues, at the first draw (not at
// start-up, which draws nothing); Below() rejects the draws that would bias a modulo,
// so every value in [0, bound) is equally likely.
// It draws one value ahead and tells on_next_drawn, so the page can fetch what that
// value will show before it is asked for. The value ahead answers the next draw of the
// same bound and is dropped for any other; either way every draw stays independent
// and uniform, and the draws come when and as they did.
class CryptoRandom final : public platform::Random {
 public:
  using NextDrawnHandler = std::function<void(std::int32_t bound, std::int32_t next)>;

  void OnNextDrawn(NextDrawnHandler on_next_drawn) { on_next_drawn_ = std::move(on_next_drawn); }
  std::int32_t Below(std::int32_t bound) override;

 private:
  struct Ahead {
    std::int32_t bound;
    std::int32_t value;
  };

  std::int32_t Draw(std::int32_t bound);
  void Seed();
  std::uint32_t Next();

  bool seeded_ = false;
  std::array<std::uint32_t, 4> state_{};
  std::optional<Ahead> ahead_;
  NextDrawnHandler on_next_drawn_;
};

}  // namespace web
