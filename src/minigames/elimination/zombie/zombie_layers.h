#pragma once

/// The physics layers of the graveyard.
namespace tumbrelin::ZombieLayers {

/// The seats, which the zombies hunt.
inline constexpr int kSeats = 13;
/// The zombies, which the seats' blowers push and their bots run from.
inline constexpr int kZombies = 14;

}  // namespace tumbrelin::ZombieLayers
