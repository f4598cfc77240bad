#pragma once

#include <string_view>

/// The tags and layers that the pool game reads, besides `kPlayerTag`.
namespace tumbrelin::PoolTags {

/// A trap's spikes: a touch costs a float a heart. The name is the rules' own.
inline constexpr std::string_view kFinish = "Finish";
/// A beach ball, which the pool's walls answer as they do a float.
inline constexpr std::string_view kBall = "Ball";
/// A rubber duck, whose touch squeaks on a float's bumpers.
inline constexpr std::string_view kBox = "Box";

/// The floats, which the bots look for.
inline constexpr int kFloatsLayer = 14;

}  // namespace tumbrelin::PoolTags
