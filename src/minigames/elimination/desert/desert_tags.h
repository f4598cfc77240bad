#pragma once

#include <string_view>

/// The tags that the dynamite and avalanche games read.
namespace tumbrelin::DesertTags {

inline constexpr std::string_view kPlayer = "Player";
/// Traffic and whatever else leaves a player who runs into it dizzy.
inline constexpr std::string_view kCar = "car";
/// The far side of the slope, where stones and logs crumble.
inline constexpr std::string_view kFinish = "Finish";

}  // namespace tumbrelin::DesertTags
