#include "app/Keeper.h"

#include <string>

#include "app/GameNames.h"

namespace app {

Keeper::Keeper(platform::SessionStore& store, const platform::Text& text,
               engine::Diagnostics& diagnostics)
    : store_(store), text_(text), diagnostics_(diagnostics) {}

std::optional<KeptGame> Keeper::Kept() {
  const auto record = store_.Read(names::kKeptGameKey);
  if (!record) return std::nullopt;
  auto game = Read(*record, text_);
  if (!game) Drop();
  return game;
}

// A write refused leaves no older record behind to come back in its place.
void Keeper::Keep(const KeptGame& game) {
  if (written_ == game) return;
  if (store_.Write(names::kKeptGameKey, Written(game))) {
    written_ = game;
  } else {
    Drop();
  }
}

void Keeper::Drop() {
  written_.reset();
  store_.Remove(names::kKeptGameKey);
}

// A refused mark is no loss: the put-back then only goes unwatched.
void Keeper::PuttingBack() { static_cast<void>(store_.Write(names::kPuttingBackKey, "1")); }

void Keeper::PutBack() { store_.Remove(names::kPuttingBackKey); }

void Keeper::DropFailedPutBack(std::string_view screen) {
  if (!store_.Read(names::kPuttingBackKey)) return;
  PutBack();
  Drop();
  diagnostics_.Report({engine::Fault::Kind::kDroppedRecord, std::string(screen),
                       std::string(names::kKeptGameRecord)});
}

}  // namespace app
