#pragma once

#include "core/figure/footsteps.h"
#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// The tag of every seat's object.
inline constexpr std::string_view kPlayerTag = "Player";

/// What plays a seat, for a human or for a bot: the base of every game's player component. Its object is named for the
/// seat and tagged `kPlayerTag`, and always faces along its +x axis.
class SeatPlayer : public Component {
 public:
  // Set by the kit before the component wakes.
  Seat Owner = Seat::Red;
  bool IsAIPlayer = false;
  /// Play is running. The controller sets it at the start and clears it at game over; nothing else should.
  bool IsMove = false;

  /// The player that a collider belongs to, or null.
  template <class T = SeatPlayer>
  static T* Of(const Contact& contact) {
    return contact.other->GetInParents<T>();
  }

  /// The one human of a solo round, whose deeds count towards achievements.
  bool IsSoloHuman() const;

  Vec2 Heading() const { return Self().Right(); }
  /// These two do nothing with a direction of zero. `rate` is the part of the angle that is closed in a second.
  void Aim(Vec2 direction);
  void TurnTowards(Vec2 direction, float rate = 10);

  /// The tilt of the seat's stick; zero for a bot, and while play is not running.
  Vec2 StickTilt() const;

  /// What it has left to lose before it is out, in a game that counts it (lives, health), or 0: by it a round ended
  /// early places the seats still in.
  virtual int LivesLeft() const { return 0; }

  // The seat's on-screen button, at any time in the round.
  virtual void PressButton() {}
  virtual void ButtonUp() {}

  /// `IsMove` has just been set.
  virtual void OnPlayStarted() {}
  /// `IsMove` has just been cleared, for good.
  virtual void OnRoundOver(bool /*won*/) {}
};

}  // namespace tumbrelin
