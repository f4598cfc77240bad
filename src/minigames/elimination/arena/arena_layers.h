#pragma once

/// The collision layers of the police chase. Cars and walls are on the default one; every layer meets every other.
namespace tumbrelin::ArenaLayers {

/// The police cars, round which the bots' ways lead.
inline constexpr int kPolice = 20;
/// The oil drums, which the police do not steer round.
inline constexpr int kDrums = 21;

}  // namespace tumbrelin::ArenaLayers
