#include "web/page/KeptGame.h"

#include <utility>

#include "menu/StoredSettings.h"
#include "web/bridge/JsAttempt.h"
#include "web/bridge/JsPage.h"
#include "web/bridge/JsText.h"
#include "web/page/OfferedGameControl.h"

namespace web {
namespace {

using emscripten::val;

constexpr char kKey[] = "film-tahmin-kept-game";
// Raised whenever the record changes shape: an older record is dropped, never misread.
constexpr int kVersion = 1;

val OpenStorage() {
  const auto storage = AttemptGet(page::Window(), "sessionStorage");
  return storage && !storage->isUndefined() ? *storage : val::null();
}

// A whole number of 32 bits, at least `least`.
std::optional<std::int32_t> Whole(const val& value, double least) {
  if (!page::Global("Number").call<bool>("isInteger", value)) return std::nullopt;
  const double number = value.as<double>();
  if (number < least || number > 2147483647.0) return std::nullopt;
  return static_cast<std::int32_t>(number);
}

std::optional<std::string> Text(const val& value) {
  if (!value.isString()) return std::nullopt;
  return TextFromJs(value);
}

val Offer() {
  return page::Document().call<val>("querySelector",
                                    std::string("[data-screen=\"menu\"] [data-kept-game]"));
}

}  // namespace

KeptGame::KeptGame(platform::Preferences& preferences, Press press)
    : preferences_(preferences),
      press_(std::move(press)),
      storage_(OpenStorage()),
      clicks_(page::Document(), "click", [this](val event) { OnClick(event); }) {}

// A game screen loads: with the settings its start-up reads now, as a new game unless
// the offer was taken.
std::optional<app::KeptPlay> KeptGame::TakeKeptPlay() {
  game_ = Record{preferences_.GetInt(stored_settings::kTurnSeconds),
                 preferences_.GetInt(stored_settings::kPasses),
                 preferences_.GetString(stored_settings::kTeamAName),
                 preferences_.GetString(stored_settings::kTeamBName),
                 to_put_back_.value_or(app::KeptPlay{})};
  if (!to_put_back_) Drop();
  return std::exchange(to_put_back_, std::nullopt);
}

// Kept from the first change of turn on; before it there is nothing to lose.
void KeptGame::Played(const app::KeptPlay& play) {
  if (!game_ || play.turn_counter == 0 || play == game_->play) return;
  game_->play = play;
  Write(*game_);
}

void KeptGame::OnClick(const val& event) {
  const val target = event["target"];
  if (target["closest"].isUndefined()) return;
  val offer = target.call<val>("closest", std::string("[data-kept-game]"));
  if (offer.isNull()) return;
  const OfferedGameControl control(std::move(offer));
  if (!control.OnShow()) return;
  const auto record = Read();
  if (!record) return;
  preferences_.SetInt(stored_settings::kTurnSeconds, record->turn_seconds);
  preferences_.SetInt(stored_settings::kPasses, record->passes);
  preferences_.SetString(stored_settings::kTeamAName, record->team_a);
  preferences_.SetString(stored_settings::kTeamBName, record->team_b);
  to_put_back_ = record->play;
  press_(control);
}

// Leaving the game screen for the menu ends the game; the menu offers what is kept.
void KeptGame::Follow(std::string_view screen) {
  to_put_back_.reset();
  if (screen == screen_) return;
  const bool left_game = screen_ == "oyun";
  screen_ = std::string(screen);
  if (screen == "oyun") return;
  game_.reset();
  if (left_game) Drop();
  val offer = Offer();
  if (!offer.isNull()) offer.set("hidden", !Read().has_value());
}

std::optional<KeptGame::Record> KeptGame::Read() {
  if (storage_.isNull()) return std::nullopt;
  const auto text = AttemptCall(storage_, "getItem", std::string(kKey));
  if (!text || !text->isString()) return std::nullopt;
  const auto parsed = AttemptCall(page::Global("JSON"), "parse", *text);
  const bool object = parsed && parsed->typeOf().strictlyEquals(val("object")) && !parsed->isNull();
  const auto version = object ? Whole((*parsed)["version"], 0) : std::nullopt;
  if (version == kVersion) {
    const val& kept = *parsed;
    const auto seconds = Whole(kept["turnSeconds"], 1);
    const auto passes = Whole(kept["passes"], 0);
    const auto team_a = Text(kept["teamA"]);
    const auto team_b = Text(kept["teamB"]);
    const auto points_a = Whole(kept["pointsA"], 0);
    const auto points_b = Whole(kept["pointsB"], 0);
    const auto turns = Whole(kept["turns"], 1);
    if (seconds && passes && team_a && team_b && points_a && points_b && turns) {
      return Record{*seconds, *passes, *team_a, *team_b, {*points_a, *points_b, *turns}};
    }
  }
  Drop();
  return std::nullopt;
}

void KeptGame::Write(const Record& record) {
  if (storage_.isNull()) return;
  val kept = val::object();
  kept.set("version", kVersion);
  kept.set("turnSeconds", record.turn_seconds);
  kept.set("passes", record.passes);
  kept.set("teamA", TextToJs(record.team_a));
  kept.set("teamB", TextToJs(record.team_b));
  kept.set("pointsA", record.play.team_a_points);
  kept.set("pointsB", record.play.team_b_points);
  kept.set("turns", record.play.turn_counter);
  const val text = page::Global("JSON").call<val>("stringify", kept);
  AttemptCall(storage_, "setItem", std::string(kKey), text);
}

void KeptGame::Drop() {
  if (!storage_.isNull()) AttemptCall(storage_, "removeItem", std::string(kKey));
}

}  // namespace web
