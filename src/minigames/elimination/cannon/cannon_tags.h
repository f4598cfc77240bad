#pragma once

#include <string_view>

#include "core/session/seat.h"

/// The tags, pools and layers that the harbour battery's pieces know each other by, besides `kPlayerTag`.
namespace tumbrelin::CannonTags {

/// Boats that cross the harbour: a ball bursts on them in splinters.
inline constexpr std::string_view kBoat = "Rocket";
/// The harbour wall, where a ball that missed ends.
inline constexpr std::string_view kWall = "Finish";

// Pools.
inline constexpr std::string_view kExplosion = "Explosion";
inline constexpr std::string_view kSplinters = "Bullet";
inline std::string BallOf(Seat seat) { return NameOf(seat) + "Ball"; }

/// Each cannon with its balls, which pass through each other. Walls and boats are on layer 0, which a bot's sight
/// looks through: it fires only when a cannon, or a ball, is in its line.
inline constexpr PerSeat<int> kLayerOf{{20, 21, 22, 23}};
inline constexpr int kUnseen[] = {0, 29};

}  // namespace tumbrelin::CannonTags
