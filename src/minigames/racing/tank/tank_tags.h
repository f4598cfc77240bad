#pragma once

#include <string_view>

/// The tags and pools of the tank games, besides `kPlayerTag`.
namespace tumbrelin::TankTags {

/// A crate, which a shell breaks.
inline constexpr std::string_view kHazard = "Hazard";
/// A parked car, which a shell wrecks.
inline constexpr std::string_view kWheels = "Wheels";
/// The pools, over which shells fly.
inline constexpr std::string_view kWater = "Water";
/// A supply box, from the plane.
inline constexpr std::string_view kBox = "Box";
/// A team's flag.
inline constexpr std::string_view kMoney = "Money";
/// A team's base, where a captured flag is brought.
inline constexpr std::string_view kCar = "car";
// The plane's path: where it drops a box, and where it leaves.
inline constexpr std::string_view kSpawnPos = "SpawnPos", kFinish = "Finish";

}  // namespace tumbrelin::TankTags
