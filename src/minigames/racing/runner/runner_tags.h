#pragma once

#include <string_view>

/// The tags and layers of the gravity runner, besides `kPlayerTag`.
namespace tumbrelin::RunnerTags {

inline constexpr std::string_view kFinishLine = "FinishLine";
/// Deadly.
inline constexpr std::string_view kFinish = "Finish";
/// Deadly, and seen from afar by the bots.
inline constexpr std::string_view kTrack1 = "Track1";
/// Passed by the bots' front look.
inline constexpr std::string_view kHazard = "Hazard";
inline constexpr std::string_view kSpeedUp = "SpeedUp";
// Surfaces; the bots count the third as none.
inline constexpr std::string_view kGround = "Ground", kGround2 = "Ground2", kGround3 = "Ground3";

/// The figures' layer, which the bots' forward looks pass through.
inline constexpr int kTank = 20;
/// What no bot's look meets: the edges beyond which a figure is lost, and the boost pads.
inline constexpr int kUnseen = 2;

}  // namespace tumbrelin::RunnerTags
