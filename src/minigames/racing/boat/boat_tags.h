#pragma once

#include <string_view>

/// The tags of the boat race, besides `kPlayerTag`.
namespace tumbrelin::BoatTags {

/// The finish area across every lane.
inline constexpr std::string_view kFinish = "Finish";

}  // namespace tumbrelin::BoatTags
