#pragma once

/// The physics layers of the ghost game.
namespace tumbrelin::GhostLayers {

/// The seats still running, which the bot ghosts sense.
inline constexpr int kRunners = 9;
/// The ghosts, which the running bots keep away from.
inline constexpr int kGhosts = 10;

}  // namespace tumbrelin::GhostLayers
