#pragma once

#include <string>
#include <string_view>

/// The tags of the race's cars and trigger areas, besides `kPlayerTag`.
namespace tumbrelin::RaceTags {

/// A car's body, which the bots' rays and the bumps look for.
inline constexpr std::string_view kWheels = "Wheels";
/// The line that a lap ends on.
inline constexpr std::string_view kFinish = "Finish";
inline constexpr std::string_view kSpeedUp = "SpeedUp";
/// Across the road where it climbs onto the bridge, and where it comes down again.
inline constexpr std::string_view kBridge = "Bridge", kRoad = "Road";
inline constexpr std::string_view kTeleport = "Teleport";
inline constexpr std::string_view kWall = "Wall";

/// The checkpoint of that number, from 1, which a lap must pass in order: "Track1".
inline std::string Track(int number) { return "Track" + std::to_string(number); }

}  // namespace tumbrelin::RaceTags
