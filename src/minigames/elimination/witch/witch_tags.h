#pragma once

#include <string_view>

#include "core/session/seat.h"

/// The tags, clip and physics layers that the witches' rules know each other by, besides `kPlayerTag`.
namespace tumbrelin::WitchTags {

/// The border of the sky: a witch that touches it is out.
inline constexpr std::string_view kGround = "Ground";
/// A star to pick up.
inline constexpr std::string_view kFinish = "Finish";
/// The trail pieces of each seat.
inline constexpr PerSeat<std::string_view> kTeam{{"RedTeam", "BlueTeam", "GreenTeam", "YellowTeam"}};
/// A witch's flight, played while it is under way.
inline constexpr std::string_view kWitchPlayerMove = "WitchPlayerMove";

// Layers. A witch and its own trail pass through each other; every other pair meets.
inline constexpr PerSeat<int> kWitchLayer{{20, 21, 22, 23}};
inline constexpr PerSeat<int> kTrailLayer{{24, 25, 26, 27}};
inline constexpr int kBorderLayer = 28;
inline constexpr int kStarLayer = 29;

/// Whether a trail piece with this tag puts out the witch of this seat.
constexpr bool IsDeadlyTo(Seat seat, std::string_view tag) {
  for (Seat other : kSeats) {
    if (other != seat && kTeam[other] == tag) return true;
  }
  return false;
}

}  // namespace tumbrelin::WitchTags
