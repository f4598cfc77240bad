/*
 * Reads a seat's stick and turns its object, ignoring a zero direction, which has no angle, so
 * that the last heading stays.
 */
#include "minigames/kit/seat_player.h"

#include "core/session/match.h"

namespace tumbrelin {

bool SeatPlayer::IsSoloHuman() const { return Owner == Seat::Red && Lineup::Current().IsSolo(); }

void SeatPlayer::Aim(Vec2 direction) {
  if (direction != Vec2(0)) Self().SetRotation(AngleOf(direction));
}

void SeatPlayer::TurnTowards(Vec2 direction, float rate) {
  // At a rate of 10, a frame of 0.02 seconds closes a fifth of the angle.
  if (direction != Vec2(0)) Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(direction), rate * Time::Delta()));
}

Vec2 SeatPlayer::StickTilt() const { return IsMove && !IsAIPlayer ? Input::Axis(Index(Owner)) : Vec2(0); }

}  // namespace tumbrelin
