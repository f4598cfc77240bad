#pragma once

#include <string_view>

/// The bonus buttons of the older reward screens. Each asks for its kind K and then waits, step by step, for the int
/// key K + "Reward" to hold 1; this shows the rewarded advert that sets it.
namespace tumbrelin::OlderBonus {

/// "RewardName" = K + "Reward", and a rewarded advert whose grant writes 1 to the key that "RewardName" names by then.
/// False when no advert will show, and then nothing is written but the name.
bool Request(std::string_view kind);

}  // namespace tumbrelin::OlderBonus
