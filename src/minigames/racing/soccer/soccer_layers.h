#pragma once

namespace tumbrelin::SoccerLayers {

/// The figures and keepers.
inline constexpr int kPlayers = 20;
/// Loose and carried balls: what the bots and keepers look for.
inline constexpr int kBalls = 21;
/// The fence, the posts and the backs of the nets, which shots are stopped by.
inline constexpr int kWalls = 22;
/// A bar across each goal mouth that keeps the figures, but not the ball, out of the net.
inline constexpr int kMouths = 23;

}  // namespace tumbrelin::SoccerLayers
