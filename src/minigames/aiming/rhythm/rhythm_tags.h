#pragma once

#include <string_view>

#include "core/session/seat.h"

/// The tags and pool names of the rhythm stage, besides `kPlayerTag`.
namespace tumbrelin::RhythmTags {

/// A note. The name is the one the lanes' lines look for.
inline constexpr std::string_view kFinish = "Finish";
/// The strip past a lane's lines, where a note that nobody played starts to fade.
inline constexpr std::string_view kGround = "Ground";

/// Each lane's two pools: its notes at the usual speed, and its fast ones.
inline constexpr PerSeat<std::string_view> kNormalNote{{"RedNote", "BlueNote", "GreenNote", "YellowNote"}};
inline constexpr PerSeat<std::string_view> kFastNote{{"Rfast", "Bfast", "Gfast", "Yfast"}};

}  // namespace tumbrelin::RhythmTags
