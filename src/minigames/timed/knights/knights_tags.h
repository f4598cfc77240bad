#pragma once

#include <string_view>

/// The tags, pools, layers and clips of the knights round, besides `kPlayerTag`.
namespace tumbrelin::KnightsTags {

/// A balloon, of any colour.
inline constexpr std::string_view kBox = "Box";
/// The fence round the lists.
inline constexpr std::string_view kTrack1 = "Track1";

// The pools of the balloons of each seat, and of the rainbow one.
inline constexpr std::string_view kBalloonRed = "BalloonRed", kBalloonBlue = "BalloonBlue",
                                  kBalloonGreen = "BalloonGreen", kBalloonYellow = "BalloonYellow";
inline constexpr std::string_view kBalloonBonus = "BalloonBonus";
/// The burst where a balloon pops.
inline constexpr std::string_view kSmoke = "Smoke";
/// The "+1" or "-1" over a knight who popped one.
inline constexpr std::string_view kText = "Text";

/// The rainbow balloon's name while it is out.
inline constexpr std::string_view kBonusName = "Bonus";

// Layers: each seat's balloons, the rainbow one, and a popped one.
inline constexpr int kRedLayer = 16, kBlueLayer = 17, kGreenLayer = 21, kYellowLayer = 22;
inline constexpr int kBonusLayer = 9;
inline constexpr int kPoppedLayer = 0;

inline constexpr std::string_view kStop = "KnightsStop", kMove = "KnightsMove", kHit = "KnightsHit";
inline constexpr std::string_view kBalloonStart = "BalloonStartAnimation";

}  // namespace tumbrelin::KnightsTags
