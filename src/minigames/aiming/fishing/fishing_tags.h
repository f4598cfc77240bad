#pragma once

#include <string_view>

#include "core/session/seat.h"

/// The tags, pools and names of the fishing game, besides `kPlayerTag`.
namespace tumbrelin::FishingTags {

// Pools.
inline constexpr std::string_view kFish = "Fish";
inline constexpr std::string_view kJelly = "Jelly";
inline constexpr std::string_view kPop = "Pop";  ///< The bubbles of a fish that goes into a boat.

/// The jellyfish, which sting hooks.
inline constexpr std::string_view kBox = "Box";
/// The root of the fish's waypoints.
inline constexpr std::string_view kBall = "Ball";
/// Where fish and jellyfish leave the water.
inline constexpr std::string_view kFinish = "Finish";
/// A boat, or anything else into which a fish goes for good.
inline constexpr std::string_view kGround = "Ground";
/// The boats' own names, by which a fish knows whom it scores for.
inline constexpr PerSeat<std::string_view> kBoats{{"BoatRed", "BoatBlue", "BoatGreen", "BoatYellow"}};

}  // namespace tumbrelin::FishingTags
