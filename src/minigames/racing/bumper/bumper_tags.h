#pragma once

#include <string_view>

#include "core/session/seat.h"

/// The tags, pools and layers that the bumper arena's pieces know each other by, besides `kPlayerTag`.
namespace tumbrelin::BumperTags {

/// Each seat's goal area: a ball in it is that seat's loss.
inline constexpr PerSeat<std::string_view> kGoalOf{{"RedTeam", "BlueTeam", "GreenTeam", "YellowTeam"}};
/// A light ball, which takes the colour of the bumper that touches it.
inline constexpr std::string_view kRoad = "Road";

// Pools.
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kExplosion = "Explosion";
inline constexpr std::string_view kSparkles = "Sparkles";

/// The seat that owns a light ball nobody has touched yet: none.
inline constexpr std::string_view kUnowned = "LightBall";

// Layers.
/// A ball in play: what the bots look for.
inline constexpr int kLive = 0;
/// A ball just launched, which passes through the other balls until it is clear of its launcher.
inline constexpr int kLaunched = 9;
/// A ball that has gone into a goal and fades there: it meets nothing.
inline constexpr int kScored = 10;
inline constexpr int kWalls = 11;
inline constexpr int kBumpers = 12;
/// The goal areas and the bots' eyes, which the balls pass.
inline constexpr int kGoals = 13;

}  // namespace tumbrelin::BumperTags
