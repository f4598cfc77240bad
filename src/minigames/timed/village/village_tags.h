#pragma once

#include <string_view>

/// The tags and pools of the village lawn, besides `kPlayerTag`.
namespace tumbrelin::VillageTags {

/// A tile of grass, uncut until a blade crosses it.
inline constexpr std::string_view kBox = "Box";
/// A sun on its way to the mower that found it.
inline constexpr std::string_view kBall = "Ball";
/// The pool of the clippings that fly where a tile is cut.
inline constexpr std::string_view kToon = "Toon";

}  // namespace tumbrelin::VillageTags
