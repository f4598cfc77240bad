#pragma once

#include "engine/physics/physics.h"

/// The collision layers of the plane game. The walls round the sky are on the default one.
namespace tumbrelin::PlaneLayers {

/// The seats' planes, which fly past each other but not out of the sky.
inline constexpr int kPlanes = 8;
/// The bullets. They meet only planes and clouds: whatever else they met would count as a hit.
inline constexpr int kBullets = 9;
/// The big planes and the storm clouds that drift across.
inline constexpr int kTargets = 10;

inline void SetUp() {
  for (int layer = 0; layer < 32; ++layer) {
    Physics::SetLayersCollide(kBullets, layer, layer == kPlanes || layer == kTargets);
    Physics::SetLayersCollide(kTargets, layer, layer == kBullets);
  }
  Physics::SetLayersCollide(kPlanes, kPlanes, false);
}

}  // namespace tumbrelin::PlaneLayers
