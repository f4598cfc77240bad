#pragma once

#include <string_view>

/// The tags and pools of the candy round, besides `kPlayerTag`.
namespace tumbrelin::CandyTags {

/// A candy on the field. Each kind has a pool of its own.
inline constexpr std::string_view kCandy = "Candy";
inline constexpr std::string_view kCandy1 = "Candy1", kCandy2 = "Candy2", kCandy3 = "Candy3";
/// A bomb on the field, and its pool.
inline constexpr std::string_view kBomb = "Bomb";
/// A bomb's blast, which knocks down the figures in it.
inline constexpr std::string_view kFinish = "Finish";
// The pools of what is left where a bomb or a candy goes by itself.
inline constexpr std::string_view kExplosion = "Explosion";
inline constexpr std::string_view kCandyPoof = "CandyPoof";

}  // namespace tumbrelin::CandyTags
