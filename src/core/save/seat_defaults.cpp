/*
 * Overwrites the stored look and name of each seat with starting values. Neither function tests
 * what is stored already, so a call after a player has chosen a colour or a name loses that
 * choice.
 */
#include "core/save/seat_defaults.h"

#include <map>

#include "core/session/keys.h"
#include "engine/runtime.h"

namespace tumbrelin {

void SetDefaultLooks() {
  for (Seat seat : kSeats) {
    Prefs::Set(Keys::SeatColor(seat), Index(seat) + 1);
    Prefs::Set(Keys::SeatCar(seat), 1);
    Prefs::Set(Keys::SeatTank(seat), 1);
  }
}

void SetDefaultNames() {
  // Each word brings its own trailing space, which Japanese goes without, because the number is
  // joined straight on: "Spieler " gives "Spieler 1".
  static const std::map<std::string_view, std::string_view> kByDevice{
      {"Russian", "игрок "},      {"Ukrainian", "игрок "},        {"Belarusian", "игрок "},
      {"Spanish", "jugador "},    {"Portuguese", "jogador "},     {"Turkish", "oyuncu "},
      {"Japanese", "プレイヤー"}, {"Korean", "플레이어 "},        {"German", "Spieler "},
      {"French", "joueur "},      {"ChineseSimplified", "玩家 "}, {"ChineseTraditional", "玩家 "},
      {"Indonesian", "pemain "}};
  const auto found = kByDevice.find(Runtime::Current().Options().systemLanguage);
  const std::string word(found == kByDevice.end() ? "Player " : found->second);
  for (Seat seat : kSeats) Prefs::Set(Keys::SeatName(seat), word + std::to_string(Index(seat) + 1));
}

}  // namespace tumbrelin
