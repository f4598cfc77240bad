#pragma once

#include <string_view>

/// The tags that the rocket game's pieces know each other by, besides `kPlayerTag`.
namespace tumbrelin::RocketTags {

/// A rocket lying ready to be picked up.
inline constexpr std::string_view kRocket = "Rocket";
/// A health pick-up.
inline constexpr std::string_view kPlane = "Plane";
/// Whatever burns a figure: the explosions.
inline constexpr std::string_view kFinish = "Finish";
/// The walls, off which rockets bounce.
inline constexpr std::string_view kGround = "Ground";
/// A box, plain, TNT or nitro.
inline constexpr std::string_view kButton = "Button";
/// The open water of the ice arena, which drowns whoever walks in. Boxes may carry it too.
inline constexpr std::string_view kBall = "Ball";
/// The part of a mummy that a rocket wakes.
inline constexpr std::string_view kLine1 = "Line1";
/// Anything else that stops a rocket with a bang: the pillars.
inline constexpr std::string_view kLine2 = "Line2";
/// The hole that a rocket leaves at the end of its flight, which breaks the ice it lands on.
inline constexpr std::string_view kRespawn = "Respawn";

}  // namespace tumbrelin::RocketTags
