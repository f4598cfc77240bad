#pragma once

#include <string_view>

#include "minigames/kit/street_cars.h"

/// The tags and pools of the basketball courts, besides `kPlayerTag`.
namespace tumbrelin::BasketTags {

/// A player while it carries a ball (it is tagged `kPlayerTag` while its hands are free).
inline constexpr std::string_view kRocket = "Rocket";
/// The ball that a player carries, which another player steals by touching it.
inline constexpr std::string_view kFinish = "Finish";
/// The hoop's trigger, and its middle, into which a scoring ball is drawn.
inline constexpr std::string_view kFinishLine = "FinishLine";
inline constexpr std::string_view kChikken = "Chikken";
/// The fences round the court.
inline constexpr std::string_view kGround = "Ground";
/// The three kinds of ball, which look different and score alike.
inline constexpr std::string_view kTrack1 = "Track1", kTrack2 = "Track2", kTrack3 = "Track3";
/// The court's zones, worth one, two and three points a basket; on the second court the live one is "Line" and its
/// number.
inline constexpr std::string_view kLine1 = "Line1", kLine2 = "Line2", kLine3 = "Line3";
inline constexpr std::string_view kCar = kCarTag;

// Pools: a thrown ball of each kind, and the puff where a ball strikes a fence.
inline constexpr std::string_view kBall1 = "Ball1", kBall2 = "Ball2", kBall3 = "Ball3";
inline constexpr std::string_view kHitEffect = "HitEffect";

}  // namespace tumbrelin::BasketTags
