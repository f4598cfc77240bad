/*
 * Composes the preference keys that vary by seat, number or scene. Nothing is stored here: equal
 * arguments give equal names, and so reach the same value from anywhere. Two spellings of a seat
 * are in use, "Red" from `NameOf` and "PlayerRed" from `ObjectNameOf`, and each key must stay with
 * its own.
 */
#include "core/session/keys.h"

#include <fmt/core.h>

namespace tumbrelin::Keys {

StringKey LevelName(int game) { return {fmt::format("Level{}name", game)}; }

IntKey NewCount(Seat seat) { return {NameOf(seat) + "NewCount"}; }
IntKey PlayerCount(Seat seat) { return {NameOf(seat) + "PlayerCount"}; }

IntKey CupCount(Seat seat) { return {"CupCount" + ObjectNameOf(seat)}; }
IntKey KeysCount(Seat seat) { return {"KeysCount" + ObjectNameOf(seat)}; }
FloatKey PositionX(Seat seat) { return {"PositionxPos" + ObjectNameOf(seat)}; }
FloatKey PositionY(Seat seat) { return {"PositionyPos" + ObjectNameOf(seat)}; }
FloatKey Health(Seat seat) { return {"Health" + ObjectNameOf(seat)}; }
// Kind 3 for Blue gives "BoardBonus3BonusBlue".
IntKey BoardBonus(int kind, Seat seat) { return {fmt::format("BoardBonus{}Bonus{}", kind, NameOf(seat))}; }
IntKey BoardHazard(int group) { return {fmt::format("BoardHazard{}", group)}; }
StringKey BoardHazardTrap(int group) { return {BoardHazard(group).name + "Trap"}; }

IntKey Score(Seat seat) { return {NameOf(seat) + "Score"}; }

// These five share their prefixes with the shop items in `SavedKeys`. "ColorRed" is what a seat
// wears and "Color12" an owned item; seat names hold no digits, so the two cannot collide.
IntKey SeatColor(Seat seat) { return {"Color" + NameOf(seat)}; }
IntKey SeatCar(Seat seat) { return {"Car" + NameOf(seat)}; }
IntKey SeatTank(Seat seat) { return {"Tank" + NameOf(seat)}; }
IntKey SeatHat(Seat seat) { return {"Hats" + NameOf(seat)}; }
IntKey SeatEffect(Seat seat) { return {"Part" + NameOf(seat)}; }
StringKey SeatName(Seat seat) { return {"NameColor" + NameOf(seat)}; }

IntKey Achive(int number) { return {fmt::format("Achive{}", number)}; }
IntKey DanceSeen(int dance) { return {fmt::format("DAnceAchieve{}", dance)}; }
IntKey FrozenMap(std::string_view scene) { return {fmt::format("FrozenMap{}", scene)}; }

IntKey Reward(std::string_view kind) { return {fmt::format("{}Reward", kind)}; }

}  // namespace tumbrelin::Keys
