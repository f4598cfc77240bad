#pragma once

#include <string_view>

/// The tags that the soccer rules look for, besides `kPlayerTag`.
namespace tumbrelin::SoccerTags {

/// A loose ball, and the pool of shots from which it comes.
inline constexpr std::string_view kBall = "Ball";
/// The pool of the kick-off ball.
inline constexpr std::string_view kFieldBall = "FieldBall";
/// The ball at a figure's feet.
inline constexpr std::string_view kMyBall = "MyBall";
/// A goalkeeper.
inline constexpr std::string_view kRocket = "Rocket";
/// A figure's take zone on the beach pitch.
inline constexpr std::string_view kLine1 = "Line1";
/// The fence and the posts, off which a loose ball bounces.
inline constexpr std::string_view kWall = "Wall";
/// The inside of the net that Red's team defends: a ball in it is Blue's team's goal. `kBlueTeam` is the other.
inline constexpr std::string_view kRedTeam = "RedTeam";
inline constexpr std::string_view kBlueTeam = "BlueTeam";

}  // namespace tumbrelin::SoccerTags
