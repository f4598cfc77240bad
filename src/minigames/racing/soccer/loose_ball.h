#pragma once

#include "core/minigame/object_poller.h"

namespace tumbrelin {

class SoccerPlayer;

/// The ball of the first pitch while nobody holds it: a figure that it touches takes it, and so does a keeper; in a
/// net it is a goal. It is the kick-off ball of the pool "FieldBall", or a shot of the pool "Ball".
class BallScript : public Component, public IPolledObject {
 public:
  static constexpr float kRadius = 0.2f;        // units
  static constexpr float kKickerGrace = 0.25f;  ///< Seconds in which a shot cannot go back to its kicker.

  bool IsNotDestroy = false;  ///< It has been taken or scored, and is going.
  bool IsField = false;       ///< A kick-off ball, which lies still when it is handed out.
  float ForcePower{};         ///< The impulse of a shot, set by the scene.
  Ref<Object> Picture;        ///< Upright; it rolls.
  Ref<SoccerPlayer> Kicker;   ///< Set by whoever handed it out.

  void OnObjectSpawn() override;

 protected:
  void OnTriggerEnter(const Contact& contact) override;
  void OnContactEnter(const Contact& contact) override;
  /// Whether a player can take it now.
  bool CanTake(const SoccerPlayer& player) const;
  /// The player has it: it goes.
  void TakenBy(SoccerPlayer& player);
  /// The thud of the fence or a post.
  void Bounce(const Contact& contact);

 private:
  void OnFrame() override;

  float spawned_at_ = 0;  // seconds since scene start
};

/// The ball of the second pitch: only a player's take zone takes it, and a body just turns it away.
class BallScriptLevel2 : public BallScript {
 protected:
  void OnTriggerEnter(const Contact& contact) override;
  void OnContactEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
