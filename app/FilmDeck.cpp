/*
 * Stands in as a random source that deals cards: a draw bounded by the deck's size takes the next
 * card, and other bounds pass to the real source. The order is stored at each shuffle and the
 * dealt count at each draw, so Load can go on mid-deck.
 */
#include "app/FilmDeck.h"

#include <charconv>
#include <string>
#include <utility>

#include "app/GameNames.h"

namespace app {

FilmDeck::FilmDeck(platform::Random& source, platform::Preferences& store, std::int32_t size)
    : source_(source), store_(store), size_(size) {}

std::int32_t FilmDeck::Below(std::int32_t bound) {
  if (bound != size_) return source_.Below(bound);
  if (cards_.empty() && !Load()) Shuffle();
  if (dealt_ >= size_) Shuffle();
  const std::int32_t card = cards_[dealt_++];
  store_.SetInt(names::kDeckDealtKey, dealt_);
  // After the last card nothing is announced, as the next one is unknown until the deck is
  // shuffled again.
  if (on_next_drawn_ && dealt_ < size_) on_next_drawn_(bound, cards_[dealt_]);
  return card;
}

void FilmDeck::PutBackLast() {
  if (dealt_ == 0) return;
  --dealt_;
  store_.SetInt(names::kDeckDealtKey, dealt_);
  if (on_next_drawn_) on_next_drawn_(size_, cards_[dealt_]);
}

// The cards as the store keeps them: every film once, in the order dealt, and how many
// have been dealt.
bool FilmDeck::Load() {
  const std::string kept = store_.GetString(names::kDeckKey);
  std::vector<std::int32_t> cards;
  std::vector<bool> seen(static_cast<std::size_t>(size_), false);
  for (const char* at = kept.data(); at < kept.data() + kept.size();) {
    std::int32_t card = -1;
    const auto [end, error] = std::from_chars(at, kept.data() + kept.size(), card);
    if (error != std::errc() || card < 0 || card >= size_ || seen[static_cast<std::size_t>(card)]) {
      return false;
    }
    seen[static_cast<std::size_t>(card)] = true;
    cards.push_back(card);
    // Steps over one separator: with size 3, "2 0 1" gives 2, 0, 1, while "2 0 2" is refused at
    // the repeat.
    at = end == kept.data() + kept.size() ? end : end + 1;
  }
  const std::int32_t dealt = store_.GetInt(names::kDeckDealtKey);
  // A count equal to the size is valid: the deck is used up, and Below then shuffles.
  if (static_cast<std::int32_t>(cards.size()) != size_ || dealt < 0 || dealt > size_) return false;
  cards_ = std::move(cards);
  dealt_ = dealt;
  return true;
}

// Fisher and Yates's shuffle, each position drawn from those not yet placed.
void FilmDeck::Shuffle() {
  cards_.resize(static_cast<std::size_t>(size_));
  for (std::int32_t i = 0; i < size_; ++i) cards_[static_cast<std::size_t>(i)] = i;
  // Draws from source_ directly: the first bound equals size_, which this class's own Below would
  // treat as a deal.
  for (std::int32_t i = size_ - 1; i > 0; --i) {
    std::swap(cards_[static_cast<std::size_t>(i)], cards_[static_cast<std::size_t>(source_.Below(i + 1))]);
  }
  dealt_ = 0;
  std::string kept;
  for (const std::int32_t card : cards_) kept += (kept.empty() ? "" : " ") + std::to_string(card);
  store_.SetString(names::kDeckKey, kept);
}

}  // namespace app
