#pragma once

#include <string_view>

/// The tags that the gunfight's pieces know each other by, besides `kPlayerTag`.
namespace tumbrelin::WestTags {

/// Cover that a bullet smashes.
inline constexpr std::string_view kCover = "Ground";
/// The rail round the square, where bullets ricochet.
inline constexpr std::string_view kEdge = "Finish";

}  // namespace tumbrelin::WestTags
