#pragma once

#include <string_view>

/// The tags that the Sumo rules look for, besides `kPlayerTag`.
namespace tumbrelin::SumoTags {

/// The ring's floor: a wrestler that leaves it is out.
inline constexpr std::string_view kGround = "Ground";
/// A floe or a barrel that crosses the ring and bounces wrestlers back.
inline constexpr std::string_view kHazard = "Hazard";

}  // namespace tumbrelin::SumoTags
