#pragma once

#include <string>
#include <string_view>

#include "core/session/seat.h"
#include "engine/physics/physics.h"

/// The names, tags and layers that the sea battle's pieces know each other by, besides `kPlayerTag`.
namespace tumbrelin::SeaBattleTags {

/// The trigger at the end of the ships' route, where a ship that got through leaves the sea.
inline constexpr std::string_view kFinish = "Finish";

/// "ShipRed": a ship of the seat's colour, and every ball that the seat's cannon fires, so that a ball knows its own.
inline std::string ShipOf(Seat seat) { return "Ship" + NameOf(seat); }
inline std::optional<Seat> SeatOfShip(std::string_view name) {
  for (Seat seat : kSeats) {
    if (name == ShipOf(seat)) return seat;
  }
  return std::nullopt;
}

/// Each colour's ships, so that a bot's eye can look past its own. The aim rays see only ships.
inline constexpr PerSeat<int> kShipLayer{{20, 21, 22, 23}};
inline constexpr LayerMask kShips = MaskOf(20, 21, 22, 23);
/// Balls in flight, which meet only ships.
inline constexpr int kBallLayer = 24;
/// The end of the route, which only ships meet.
inline constexpr int kFinishLayer = 25;

// The last ship afloat.
/// The seats' ships, which bump each other and the rocks.
inline constexpr int kSeatShipLayer = 20;
/// The shore guns' shots and the mines that some of them leave, which meet only the seats' ships.
inline constexpr int kShotLayer = 24;
inline constexpr int kMineLayer = 26;

}  // namespace tumbrelin::SeaBattleTags
