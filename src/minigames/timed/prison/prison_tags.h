#pragma once

#include <string_view>

/// The tags and names that the prison's pieces know each other by, besides `kPlayerTag`.
namespace tumbrelin::PrisonTags {

/// A key lying in the yard.
inline constexpr std::string_view kBall = "Ball";
/// A robot's torch beam, which zaps whoever walks into it.
inline constexpr std::string_view kPlane = "Plane";
/// Lava.
inline constexpr std::string_view kFinish = "Finish";
/// A cell's key drop, in front of its wooden door; it is named after the seat whose cell it is.
inline constexpr std::string_view kTrack1 = "Track1";

// The two keys, by the side of the yard on which they lie.
inline constexpr std::string_view kLeftKey = "LeftKey", kRightKey = "RightKey";

}  // namespace tumbrelin::PrisonTags
