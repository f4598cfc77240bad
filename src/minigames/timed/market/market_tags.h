#pragma once

#include <string_view>

/// The tags and pools of the market, besides `kPlayerTag`.
namespace tumbrelin::MarketTags {

/// A product, on a belt or a shelf.
inline constexpr std::string_view kBall = "Ball";
/// A bomb on a belt.
inline constexpr std::string_view kPlane = "Plane";
/// The end of a belt, where what rides on it drops off.
inline constexpr std::string_view kWheels = "Wheels";
/// The red team's cashier, and the blue team's.
inline constexpr std::string_view kFinish = "Finish", kFinishLine = "FinishLine";
/// The bonus spawner's object.
inline constexpr std::string_view kRedTeam = "RedTeam";
/// A bonus lying on the floor, which speeds up the cart that takes it.
inline constexpr std::string_view kBonusTag = "Bonus";

// Pools.
inline constexpr std::string_view kProductDown = "ProductDown", kProductUp = "ProductUp";
inline constexpr std::string_view kBombDown = "BombDown", kBombUp = "BombUp";
inline constexpr std::string_view kProduct = "Product", kBonus = "Bonus";
inline constexpr std::string_view kSmoke = "Smoke", kSmallExplosion = "SmallExplosion";

}  // namespace tumbrelin::MarketTags
