#pragma once

#include <string_view>

/// The tags, pools and layers of the pie fight, besides `kPlayerTag`.
namespace tumbrelin::PieTags {

/// The rolling foods: they knock down whoever they touch, and stop pies.
inline constexpr std::string_view kBox = "Box";
/// The ends of the food lanes, where foods leave.
inline constexpr std::string_view kFinish = "Finish";

// The pools.
inline constexpr std::string_view kPie = "pie";
inline constexpr std::string_view kSplash = "splash";
/// The floating points of each team: "TextRed" for a hit on Blue's team, "TextBlue" for one on Red's.
inline constexpr std::string_view kTextRed = "TextRed", kTextBlue = "TextBlue";
inline constexpr std::string_view kFood = "food";

inline constexpr int kPieLayer = 12;
inline constexpr int kStandLayer = 13;
/// Each team's seats, so that a bot looks only for the other team's.
inline constexpr int kRedTeamLayer = 14, kBlueTeamLayer = 15;
inline constexpr int kFoodLayer = 16;

}  // namespace tumbrelin::PieTags
