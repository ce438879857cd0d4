#pragma once

#include <optional>
#include <string_view>

#include "app/Keeper.h"
#include "app/KeptGame.h"
#include "engine/AnyController.h"
#include "menu/menu_kontrol.h"

namespace app {

// The menu with what the evening adds around its controller, which stays as it is:
// while a game is kept, the menu offers it back ("Oyuna dön", naming the teams, the
// score and the turn length it brings back), and "Oyna" asks before it drops it for a
// new game ("A 2 - 1 B silinsin mi?", "Yeni oyun" or "Vazgeç"). The offer taken, the
// kept settings go into the store and the menu starts the game as "Oyna" does; the
// game screen then puts the kept game back. Two choices of the settings panel are the
// evening's own: whether a film may come back, and the ending (a target of points, or
// none); unlike the four stored settings they keep what the players chose, saved with
// "Kaydet".
class MenuScreen final : public engine::ControllerOf<menu_kontrol> {
 public:
  MenuScreen(const platform::Services& services, engine::Layout& layout,
             const engine::FieldFaultHandler& on_fault, Keeper& keeper,
             std::optional<KeptGame>& to_put_back);

  static const platform::LayoutContract<MenuScreen>& Contract();

  void Start() override;
  bool Run(std::string_view operation) override;
  bool Has(std::string_view operation) const override;

  void oyunaDon();
  void yeniOyun();
  void vazgec();

  // The players' choices that outlast the menu: no film twice, and the ending.
  platform::Dropdown* tekrar_yok = nullptr;
  platform::Dropdown* oyun_sonu = nullptr;
  platform::Element* kayitli_oyun = nullptr;    // the offer's control
  platform::TextLabel* kayitli_ozet = nullptr;  // what it brings back
  platform::Element* yeni_oyun_sor = nullptr;   // the question before a new game
  platform::TextLabel* yeni_oyun_soru = nullptr;

 private:
  void Play();
  void ShowChoices();
  void SaveChoices();
  std::string Teams(const KeptGame& game) const;

  platform::Services services_;
  engine::StandIns stand_ins_;
  Keeper& keeper_;
  std::optional<KeptGame>& to_put_back_;
};

}  // namespace app
