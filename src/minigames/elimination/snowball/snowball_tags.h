#pragma once

#include <string_view>

/// The tags that the snowball rules look for, besides `kPlayerTag`.
namespace tumbrelin::SnowBallTags {

/// The rim of the ice: a player pushed into it while reeling from a blow goes into the water.
inline constexpr std::string_view kGround = "Ground";
/// Every snowball, rolled or thrown.
inline constexpr std::string_view kBall = "Ball";

}  // namespace tumbrelin::SnowBallTags
