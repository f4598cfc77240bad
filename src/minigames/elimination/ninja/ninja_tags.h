#pragma once

#include <string_view>

/// The tags of the ninjas' parts and things, besides `kPlayerTag`, which the torso carries.
namespace tumbrelin::NinjaTags {

/// A shuriken in flight.
inline constexpr std::string_view kHazard = "Hazard";
/// A limb.
inline constexpr std::string_view kFinish2 = "Finish2";
/// A sword.
inline constexpr std::string_view kFinish3 = "Finish3";
/// A head.
inline constexpr std::string_view kChikken = "Chikken";
/// A heart or a bundle of shuriken to pick up.
inline constexpr std::string_view kItem = "Item";
/// Cargo drifting in the sky behind the station, which a ship that meets it shoots up.
inline constexpr std::string_view kBox = "Box";

}  // namespace tumbrelin::NinjaTags
