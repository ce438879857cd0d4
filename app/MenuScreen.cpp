/*
 * Puts the offer of a kept game and two extra choices around the menu's controller. Run looks
 * among this screen's own operations first, adds steps to saving and playing, and passes the rest
 * on to the controller. The keeper is asked for the kept game afresh at each use, so nothing from
 * Start is relied on later. Both ways into a game end in Play, after the kept game was either
 * handed over through to_put_back_ or dropped.
 */
#include "app/MenuScreen.h"

#include <string>

#include "app/Ending.h"
#include "app/GameNames.h"
#include "app/OwnOperations.h"
#include "app/Summary.h"
#include "menu/StoredSettings.h"

namespace app {
namespace {

// As the turn-length list names it: "3 dakika", "3,5 dakika".
std::string TurnLength(std::int32_t seconds) {
  // 210 seconds give 3 whole minutes and a remainder of 30, so "3,5". Any remainder reads as a
  // half, so lengths must be whole or half minutes.
  const std::string minutes = std::to_string(seconds / 60);
  return (seconds % 60 == 0 ? minutes : minutes + ",5") + " dakika";
}

}  // namespace

MenuScreen::MenuScreen(const platform::Services& services, engine::Layout& layout,
                       const engine::FieldFaultHandler& on_fault, Keeper& keeper,
                       std::optional<KeptGame>& to_put_back)
    : ControllerOf(services, layout, on_fault),
      services_(services),
      keeper_(keeper),
      to_put_back_(to_put_back) {
  engine::Bind(*this, layout, stand_ins_, on_fault);
}

const platform::LayoutContract<MenuScreen>& MenuScreen::Contract() {
// The identifier itself becomes the name looked up in the layout or asked for in Run, so renaming
// a member here means renaming it in the layout too.
#define FIELD(name) {#name, &MenuScreen::name}
  static const platform::LayoutContract<MenuScreen> contract{
      .fields = {FIELD(tekrar_yok), FIELD(oyun_sonu), FIELD(kayitli_oyun), FIELD(kayitli_ozet),
                 FIELD(yeni_oyun_sor), FIELD(yeni_oyun_soru)},
      .operations = {FIELD(oyunaDon), FIELD(yeniOyun), FIELD(vazgec)},
  };
#undef FIELD
  return contract;
}

void MenuScreen::Start() {
  ControllerOf::Start();
  ShowChoices();
  // Runs before Kept, so that the offer below rests on what the keeper still holds after it.
  keeper_.DropFailedPutBack(names::kMenuScreen);
  const auto kept = keeper_.Kept();
  kayitli_oyun->SetShown(kept.has_value());
  if (kept) kayitli_ozet->SetText(Teams(*kept) + " · " + TurnLength(kept->settings.turn_seconds));
}

// "Oyna" over a kept game asks first.
bool MenuScreen::Run(std::string_view operation) {
  if (const auto* own = OwnOperation<MenuScreen>(operation)) {
    (this->*own->run)();
    return true;
  }
  if (operation == names::kSave) {
    // The controller saves first; its result is held back so that the caller still learns whether
    // it knew the operation.
    const bool found = ControllerOf::Run(operation);
    SaveChoices();
    return found;
  }
  if (operation != names::kPlay) return ControllerOf::Run(operation);
  const auto kept = keeper_.Kept();
  if (!kept) {
    Play();
    return true;
  }
  // Only the question is shown here: the kept game stays until yeniOyun drops it, and vazgec just
  // closes the question.
  yeni_oyun_soru->SetText(Teams(*kept) + " silinsin mi?");
  yeni_oyun_sor->SetShown(true);
  return true;
}

bool MenuScreen::Has(std::string_view operation) const {
  return OwnOperation<MenuScreen>(operation) != nullptr || ControllerOf::Has(operation);
}

// A game that can no longer be read is no longer offered.
void MenuScreen::oyunaDon() {
  const auto kept = keeper_.Kept();
  if (!kept) {
    kayitli_oyun->SetShown(false);
    return;
  }
  // The store and to_put_back_ must both be filled before Play, since the game screen takes its
  // settings from the store as it starts.
  auto& store = services_.preferences;
  store.SetInt(stored_settings::kTurnSeconds, kept->settings.turn_seconds);
  store.SetInt(stored_settings::kPasses, kept->settings.passes);
  store.SetString(stored_settings::kTeamAName, kept->settings.team_a);
  store.SetString(stored_settings::kTeamBName, kept->settings.team_b);
  to_put_back_ = kept;
  Play();
}

void MenuScreen::yeniOyun() {
  yeni_oyun_sor->SetShown(false);
  keeper_.Drop();
  Play();
}

void MenuScreen::vazgec() {
  yeni_oyun_sor->SetShown(false);
  controller().giris_ses->PlayOneShot(controller().ayar_ses);
}

void MenuScreen::Play() { controller().oyun(); }

// Option 0 of "Filmler tekrar gelmesin" is yes, the default.
void MenuScreen::ShowChoices() {
  const auto& store = services_.preferences;
  tekrar_yok->Select(store.GetInt(names::kFilmsMayRepeatKey) != 0 ? 1 : 0);
  oyun_sonu->Select(EndingOption(store.GetInt(names::kEndingKey)));
}

// A list that offers no such option changes nothing.
void MenuScreen::SaveChoices() {
  auto& store = services_.preferences;
  const std::int32_t repeats = tekrar_yok->SelectedIndex();
  if (repeats == 0 || repeats == 1) store.SetInt(names::kFilmsMayRepeatKey, repeats);
  const auto target = EndingTarget(oyun_sonu->SelectedIndex());
  if (target) store.SetInt(names::kEndingKey, *target);
}

// "KURT 2 - 1 ASLAN", the names as the game shows them.
std::string MenuScreen::Teams(const KeptGame& game) const {
  const auto& text = services_.text;
  return ScoreOfTeams(game.score, text.ToUpper(game.settings.team_a), text.ToUpper(game.settings.team_b));
}

}  // namespace app
