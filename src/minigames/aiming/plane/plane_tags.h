#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/session/seat.h"

/// The tags and pools of the plane game, besides `kPlayerTag`.
namespace tumbrelin::PlaneTags {

/// The pool of the bullets.
inline constexpr std::string_view kBoolet = "Boolet";
/// The pool of the bangs of planes that blow up in the air.
inline constexpr std::string_view kExplosion = "Explosion";
/// A seat's team: the tag of its bullets, and the tag and pool of the big planes painted in its colour.
inline constexpr std::array<std::string_view, kSeatCount> kTeams{"RedTeam", "BlueTeam", "GreenTeam", "YellowTeam"};
/// What stops a bullet and scores nothing: the storm clouds.
inline constexpr std::string_view kBall = "Ball";

inline std::string_view TeamTagOf(Seat seat) { return kTeams[Index(seat)]; }

/// The seat whose team bears the tag, if any.
inline std::optional<Seat> SeatOfTeam(std::string_view tag) {
  for (Seat seat : kSeats) {
    if (TeamTagOf(seat) == tag) return seat;
  }
  return std::nullopt;
}

}  // namespace tumbrelin::PlaneTags
