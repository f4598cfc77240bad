#pragma once

#include <array>
#include <optional>

#include "minigames/kit/walker.h"
#include "minigames/timed/basket/my_ball_script.h"

namespace tumbrelin {

/// A player on the court. With free hands it picks up a loose ball by touching it, or steals the ball that another
/// carries by touching that ball. A human with a ball aims by walking and throws by letting go of the stick; a bot
/// dribbles about, or on the second court to a point in the live zone, until its own timer runs out, then turns to the
/// hoop and throws. A throw is worth the points of the zone that the thrower last stood in.
class BasketballPlayer : public Walker {
 public:
  BasketballPlayer() { ActsOnRelease = true; }

  static constexpr float kThrowDelay = 0.12f;  // seconds from a human's letting go to the ball leaving its hands
  static constexpr float kStolenGuard = 1.3f;  // seconds before a stolen ball can be stolen again
  static constexpr float kJumpTime = 0.5f;     ///< Seconds after a bot's throw before it chases again.
  static constexpr float kHoopLeast = 1, kHoopMost = 3.7f;  // seconds that a bot keeps a ball
  /// Seconds that a bot stands facing the hoop before it throws, on the first court and on the second.
  static constexpr float kAimTime = 0.1f, kAimTime2 = 0.2f;
  static constexpr float kStandingReach = 0.45f;                     // units
  static constexpr float kBotPaceLeast = 0.7f, kBotPaceMost = 0.8f;  // of `MoveSpeed`

  // Set by the scene.
  bool IsLevel2 = false;
  std::vector<Vec2> TransformPoints1, TransformPoints2, TransformPoints3;
  Vec2 HoopTransform{0};
  Ref<Object> BallPrefabTransform;  ///< Where a thrown ball starts; it flies along this point's right axis.
  Ref<Object> MyBall;               ///< The carried ball, tagged "Finish".
  Ref<Collider> MyBallCollider;
  float force = 0;                       ///< Of the push off another player it bumps into.
  std::array<std::string, 3> BallLooks;  ///< The pictures of the kinds of ball, which the carried one shows.

  int BallNum = 1;
  float JumpTimer = 0;
  int PosNum = 0;
  int ScoreCount = 0;
  float HoopTimer = 0;
  bool IsHaveBall = false;
  bool IsClick = false;
  std::optional<Vec2> targetTransformPosition;

  /// It has picked up a loose ball.
  void SetBall();
  /// Another player has stolen its ball.
  void DisableMyBall();
  /// Picks a point in the live zone `PosNum` to throw from (bots).
  void SetPosition();

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void Think() override;
  void Arm() override;
  bool Disarm() override { return IsHaveBall && std::exchange(IsClick, false); }
  void OnRelease() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerStay(const Contact& contact) override;
  void OnRoundOver(bool won) override;

 private:
  void TakeBall(float guard);
  void GetBall();
  void Throw();
  void ThrowBall();
  void AimAtHoop();
  float BotPace() const;
  bool IsOwnBody(const Contact& contact) const { return &contact.ownCollider->Self() == &Self(); }

  Timer get_ball_;
};

}  // namespace tumbrelin
