#pragma once

#include <string_view>

/// The tags and pool names of the police chase, besides `kPlayerTag`.
namespace tumbrelin::ArenaTags {

/// What blows up a police car that drives into it: the stacks of oil drums.
inline constexpr std::string_view kPlane = "Plane";
/// The pool of the bangs of a catch and of a police car that blows up.
inline constexpr std::string_view kExplosion = "Explosion";

}  // namespace tumbrelin::ArenaTags
