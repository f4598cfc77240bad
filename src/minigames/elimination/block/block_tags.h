#pragma once

#include <string_view>

/// The tags that the crumbling floor's pieces know each other by, besides `kPlayerTag`.
namespace tumbrelin::BlockTags {

/// The mouth of a hole where a tile has broken: a seat that walks into it falls.
inline constexpr std::string_view kHole = "Ball";

}  // namespace tumbrelin::BlockTags
