#pragma once

#include <string_view>

// The game's names that the app works with and tells a backend where it needs one:
// screens, the controllers' operations it follows or runs, its own operations, and the
// keys it stores under. A backend writes none of them itself.
namespace app::names {

inline constexpr std::string_view kMenuScreen = "menu";
inline constexpr std::string_view kGameScreen = "oyun";

// The menu's.
inline constexpr std::string_view kPlay = "oyun";
inline constexpr std::string_view kSave = "kaydet";
// The game screen's.
inline constexpr std::string_view kStartTurn = "GameStart";
inline constexpr std::string_view kCorrect = "dogru";
inline constexpr std::string_view kPass = "pas";
inline constexpr std::string_view kPause = "stop";
inline constexpr std::string_view kResume = "againPlay";
inline constexpr std::string_view kContinue = "devam_et";
inline constexpr std::string_view kTick = "time";

// The app's own: the menu's offer of the kept game and its question before a new game,
// and the game screen's undo with its clock.
inline constexpr std::string_view kResumeKept = "oyunaDon";
inline constexpr std::string_view kNewGame = "yeniOyun";
inline constexpr std::string_view kKeepOffer = "vazgec";
inline constexpr std::string_view kUndo = "geriAl";
inline constexpr std::string_view kUndoTick = "geriAlSayac";

// In the device's store, kept across evenings: the players' choice of films that may come
// back and of the ending (a target of points, 0 for none), and the deck of films.
inline constexpr std::string_view kFilmsMayRepeatKey = "filmTekrar";
inline constexpr std::string_view kEndingKey = "oyunSonu";
inline constexpr std::string_view kDeckKey = "deste";
inline constexpr std::string_view kDeckDealtKey = "desteDagitilan";

// In the session's store: the kept game, and the mark of one being put back.
inline constexpr std::string_view kKeptGameKey = "film-tahmin-kept-game";
inline constexpr std::string_view kPuttingBackKey = "film-tahmin-putting-back";
inline constexpr std::string_view kKeptGameRecord = "kept game";

}  // namespace app::names
