#pragma once

#include <string_view>

/// The tags and pools of the hammer round, besides `kPlayerTag`.
namespace tumbrelin::HammerTags {

/// A hammer head, switched on while its blow lands.
inline constexpr std::string_view kRocket = "Rocket";
inline constexpr std::string_view kMushroom = "Mushroom";
// The pools of the gold mushrooms and of the plain ones.
inline constexpr std::string_view kItem1 = "Item1", kItem2 = "Item2";

}  // namespace tumbrelin::HammerTags
