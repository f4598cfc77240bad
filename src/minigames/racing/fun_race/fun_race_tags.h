#pragma once

#include <string_view>

/// The tags of the fun race's trigger areas, besides `kPlayerTag`.
namespace tumbrelin::FunRaceTags {

/// The dry course. A vehicle that leaves it falls into the water.
inline constexpr std::string_view kGround = "Ground";
/// The checkpoints, one before each scoring line, which a lap passes in this order.
inline constexpr std::string_view kTrack1 = "Track1", kTrack2 = "Track2", kTrack3 = "Track3";
/// The scoring lines after the first checkpoint, after the second, and after the third, where a lap ends.
inline constexpr std::string_view kFinish2 = "Finish2", kFinish3 = "Finish3", kFinish = "Finish";
/// What moves about the course and knocks vehicles aside.
inline constexpr std::string_view kHazard = "Hazard";

}  // namespace tumbrelin::FunRaceTags
