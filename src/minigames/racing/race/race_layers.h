#pragma once

#include "engine/physics/physics.h"

/// The collision layers of the race. Cars and walls on the ground are on the default one.
namespace tumbrelin::RaceLayers {

inline constexpr int kRoad = 0;
/// Cars on a bridge, and the bridge's rails. They pass over what is on the road.
inline constexpr int kBridge = 29;
/// The trigger areas laid on the track, which cars on both levels drive through and which the bots' eyes pass through.
inline constexpr int kEffector = 13;

inline void SetUp() { Physics::SetLayersCollide(kRoad, kBridge, false); }

}  // namespace tumbrelin::RaceLayers
