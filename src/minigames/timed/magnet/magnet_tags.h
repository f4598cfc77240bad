#pragma once

#include <string_view>

/// The tags, pools, layers and clips of the magnet round, besides `kPlayerTag`.
namespace tumbrelin::MagnetTags {

/// A robot's magnet area.
inline constexpr std::string_view kFinish = "Finish";
/// A seat's goal.
inline constexpr std::string_view kRocket = "Rocket";
/// The fence, which a piece rings against.
inline constexpr std::string_view kWall = "Wall";
inline constexpr std::string_view kGround = "Ground";

// The pools of the three pieces: a ball, a gold ball and a bomb.
inline constexpr std::string_view kMagnetBall1 = "MagnetBall1", kMagnetBall2 = "MagnetBall2",
                                  kMagnetBomb = "MagnetBomb";
/// The flash with which a piece appears.
inline constexpr std::string_view kMagnetLight = "MagnetLight";
inline constexpr std::string_view kExplosion = "Explosion";

/// A free piece's name; a held one takes its magnet area's.
inline constexpr std::string_view kBall = "Ball";

// Layers: a free piece, a held or scored one; and those that only they meet.
inline constexpr int kFreeLayer = 8, kHeldLayer = 12;
inline constexpr int kGateLayer = 13, kGoalLayer = 14, kMagnetLayer = 15;

inline constexpr std::string_view kStop = "PlayerStopAnimation", kMove = "PlayerMoveChikkenAnimation";
inline constexpr std::string_view kGoalLamp = "MagnetLightGoatAnimation";

}  // namespace tumbrelin::MagnetTags
