#pragma once

#include <array>
#include <string_view>

/// The tags of the paint gallery, besides `kPlayerTag`.
namespace tumbrelin::PaintTags {

/// Targets worth 10, 20 and 30 points.
inline constexpr std::array<std::string_view, 3> kTracks{"Track1", "Track2", "Track3"};
/// Obstacles worth nothing.
inline constexpr std::string_view kBox = "Box";

}  // namespace tumbrelin::PaintTags
