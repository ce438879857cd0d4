#include "web/services/CryptoRandom.h"

#include <bit>

#include <emscripten/val.h>

#include "web/bridge/JsPage.h"

namespace web {

void CryptoRandom::Seed() {
  using emscripten::val;
  seeded_ = true;
  val words = js::Global("Uint32Array").new_(static_cast<int>(state_.size()));
  js::Global("crypto").call<void>("getRandomValues", words);
  for (std::size_t i = 0; i < state_.size(); ++i) state_[i] = words[i].as<std::uint32_t>();
  if (state_ == std::array<std::uint32_t, 4>{}) state_[0] = 1;  // the one state it never leaves
}

std::int32_t CryptoRandom::Below(std::int32_t bound) {
  if (bound <= 1) return 0;
  const std::int32_t drawn = ahead_ && ahead_->bound == bound ? ahead_->value : Draw(bound);
  ahead_ = Ahead{bound, Draw(bound)};
  if (on_next_drawn_) on_next_drawn_(bound, ahead_->value);
  return drawn;
}

std::int32_t CryptoRandom::Draw(std::int32_t bound) {
  if (!seeded_) Seed();
  const auto range = static_cast<std::uint32_t>(bound);
  // 2^32 mod range: the draws below it would make the low values likelier.
  const std::uint32_t threshold = (0u - range) % range;
  for (;;) {
    const std::uint32_t draw = Next();
    if (draw >= threshold) return static_cast<std::int32_t>(draw % range);
  }
}

std::uint32_t CryptoRandom::Next() {
  const std::uint32_t result = std::rotl(state_[1] * 5, 7) * 9;
  const std::uint32_t shifted = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= shifted;
  state_[3] = std::rotl(state_[3], 11);
  return result;
}

}  // namespace web
