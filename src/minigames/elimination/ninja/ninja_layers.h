#pragma once

#include "core/session/seat.h"
#include "engine/physics/physics.h"

/// The collision layers of the ninja games. Walls are on the default one.
namespace tumbrelin::NinjaLayers {

/// A seat's ninja and its shurikens, which pass through each other.
inline constexpr PerSeat<int> kOfSeat{{24, 25, 26, 27}};
/// The items on their spawn points, which only ninjas touch.
inline constexpr int kItems = 28;
/// The ships and the cargo in the sky, which touch only each other.
inline constexpr int kSky = 29;

inline LayerMask OthersOf(Seat seat) {
  LayerMask mask = 0;
  for (Seat other : kSeats) {
    if (other != seat) mask |= MaskOf(kOfSeat[other]);
  }
  return mask;
}

inline void SetUp() {
  for (int layer : kOfSeat) Physics::SetLayersCollide(layer, layer, false);
  for (int layer = 0; layer < 32; ++layer) {
    Physics::SetLayersCollide(kItems, layer, std::ranges::count(kOfSeat, layer) > 0);
    Physics::SetLayersCollide(kSky, layer, layer == kSky);
  }
}

}  // namespace tumbrelin::NinjaLayers
