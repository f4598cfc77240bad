#pragma once

#include "engine/physics/physics.h"

/// The collision layers of the dynamite and avalanche games. Walls and scenery are on the default one.
namespace tumbrelin::DesertLayers {

inline constexpr int kPlayers = 14;
inline constexpr int kTraffic = 15;
/// Stones and logs, which bots watch.
inline constexpr int kRolling = 16;

}  // namespace tumbrelin::DesertLayers
