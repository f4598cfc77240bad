#pragma once

#include "core/minigame/object_poller.h"
#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// What the metal and the light balls share: launched from the pool along their launcher's up direction, they bounce
/// off whatever they meet as off a mirror, and once they are in a goal they slow, fade and go back to the pool.
class BouncingBall : public Component, public IPolledObject {
 public:
  float Speed = 0;       // units a second at launch
  float MaxSpeed = 0;    // units a second: the bumpers speed a ball up, but never past this
  float LaunchTime = 0;  // seconds in which a new ball passes through the others
  float FadeTime = 0;    // seconds from a goal until it is back in the pool
  float ScoredDrag = 0;  // how fast it comes to rest in the net
  /// Degrees either way by which a wall turns a ball off its mirror path, so that none bounces for ever.
  float WallScatter = 0;
  /// It has gone into a goal in this launch, and counts for nothing more.
  bool IsFinish = false;

  void OnObjectSpawn() override;

 protected:
  /// Sends it off `contact`'s surface with its speed before the touch, times `factor`, turned a little at random if
  /// `scatter`.
  void Rebound(const Contact& contact, float factor, bool scatter = false);
  /// The goal of the area it has entered, or nothing: in a goal it is finished from now on.
  std::optional<Seat> EnterGoal(const Contact& contact);
  /// Its speed at the last step.
  float mySpeed() const { return Length(oldVel); }

 private:
  void OnStep() override;
  Routine ChangeLayer();
  Routine RemoveObject();

  Vec2 oldVel{0};
};

}  // namespace tumbrelin
