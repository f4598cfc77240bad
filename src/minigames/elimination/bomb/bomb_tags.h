#pragma once

#include <string_view>

/// The tags, pool names and layers that the bomb game reads, besides `kPlayerTag`.
namespace tumbrelin::BombTags {

/// A blast: a player who runs into it is out. The name is the rules' own.
inline constexpr std::string_view kBox = "Box";
/// The pool of blasts that a bomb leaves when it goes off.
inline constexpr std::string_view kExplosion = "Explosion";

inline constexpr int kPlayersLayer = 14;
/// The spots of a group that its blasts leave alone, which the bots look for.
inline constexpr int kSafeSpotsLayer = 17;

}  // namespace tumbrelin::BombTags
