#pragma once

#include <functional>
#include <string_view>

#include "engine/objects/ref.h"

/// The bonus buttons of the older reward screens. Each asks for its kind K and then waits, step by step, for the int
/// key K + "Reward" to hold 1; this shows the rewarded advert that sets it.
namespace tumbrelin::OlderBonus {

/// "RewardName" = K + "Reward", and a rewarded advert whose grant makes `pay`'s payment and writes 1 to the key that
/// "RewardName" names by then, in one payment: a watched advert's reward is kept even if the game ends before the
/// screen has seen the grant, or the screen is gone. `pay` must not hold the screen. False when no advert will show,
/// and then nothing is written but the name. `asker` is the screen that waits.
bool Request(std::string_view kind, const Referable& asker, std::function<void()> pay);

/// True, once, when the bonus, already paid, that `asker` asked for last has been granted; its key is then set back to
/// 0. Several screens share some kinds, so a grant belongs to the screen whose request was the latest.
bool Granted(const Referable& asker, std::string_view kind);

}  // namespace tumbrelin::OlderBonus
