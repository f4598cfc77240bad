#pragma once

#include <string_view>

/// The tags of the treasure maze, besides `kPlayerTag`.
namespace tumbrelin::MazeTags {

/// The treasure room: a figure that enters it has arrived.
inline constexpr std::string_view kRocket = "Rocket";
inline constexpr std::string_view kWall = "Wall";

}  // namespace tumbrelin::MazeTags
