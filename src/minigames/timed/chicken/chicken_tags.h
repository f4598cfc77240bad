#pragma once

#include <string_view>

#include "minigames/kit/street_cars.h"

/// The tags and pools of the yard games (the chicken yard and the bank's street), besides `kPlayerTag`.
namespace tumbrelin::ChickenTags {

/// What a player picks up and carries home: a chick, or in the bank's street a bundle of money.
inline constexpr std::string_view kChikken = "Chikken";
/// A home, whose trigger takes in what is carried.
inline constexpr std::string_view kFinish = "Finish";
inline constexpr std::string_view kCar = kCarTag;
inline constexpr std::string_view kSpark = "Spark";

}  // namespace tumbrelin::ChickenTags
