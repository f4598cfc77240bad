#pragma once

#include "core/session/seat.h"
#include "engine/physics/physics.h"

/// The collision layers of the tank games. Walls and props are on the default one.
namespace tumbrelin::TankLayers {

/// A seat's tank and its shells, which pass through each other.
inline constexpr PerSeat<int> kOfSeat{{16, 17, 21, 22}};
/// Boxes, flags and bases. Bots look through them.
inline constexpr int kItems = 13;
/// The plane and the zones that only it touches.
inline constexpr int kSky = 14;
/// The fixed guns and their shells.
inline constexpr int kGuns = 15;
/// What the guns aim at: a mark on each tank, by team. A seat's own layer would have them aim at shells too.
constexpr int MarkOf(Team team) { return team == Team::Red ? 11 : 12; }
inline constexpr LayerMask kMarks = MaskOf(MarkOf(Team::Red), MarkOf(Team::Blue));

inline void SetUp() {
  for (int layer = 0; layer < 32; ++layer) {
    Physics::SetLayersCollide(kSky, layer, layer == kSky);
    for (Team team : {Team::Red, Team::Blue}) Physics::SetLayersCollide(MarkOf(team), layer, false);
  }
  for (int layer : kOfSeat) Physics::SetLayersCollide(layer, layer, false);
  Physics::SetLayersCollide(kGuns, kGuns, false);
}

}  // namespace tumbrelin::TankLayers
