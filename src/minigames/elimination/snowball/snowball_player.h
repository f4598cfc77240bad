#pragma once

#include "core/minigame/hit_controller.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A snowballer on the ice. Walking rolls a snowball in front of it, which grows, slows it down and gathers power;
/// a human throws it by letting go of the stick, a bot after a second's charge at whoever it has seen. A thrown ball
/// knocks whoever it strikes backwards: into the rim of the ice, that player is out; on the ice, it is knocked down
/// for a while. A rolled ball that runs into another player knocks it down at once.
class SnowBallPlayer : public Walker {
 public:
  SnowBallPlayer() { ActsOnRelease = true; }

  // The Part's own limits, which the scene may not change.
  static constexpr float kWalkSpeed = 1.5f;    // units a second, with no ball or a fresh one
  static constexpr float kLoadedSpeed = 1.0f;  // units a second, with the largest ball
  static constexpr float kMostPower = 5;
  static constexpr float kPowerGain = 0.05f;  // a step, while the ball grows
  static constexpr float kSlowing = 0.008f;   // units a second, a step, while the ball grows
  static constexpr float kGrowth = 0.5f;      // of the way to the largest size, a second
  /// A ball this near its largest size counts as full grown: it only ever comes closer.
  static constexpr float kFullGrown = 0.01f;
  static constexpr float kThrownScale = 1.7f;            ///< A thrown ball is bigger than the rolled one it was.
  static constexpr float kFirstBall = 1, kNextBall = 2;  // seconds of walking before a ball forms
  static constexpr float kLostBallPause = 0.5f;          // seconds slowed after losing a ball
  static constexpr float kPushTime = 0.08f;              // seconds of a blow's push
  static constexpr float kReelingSpeed = 2;              // units a second: slower, and the blow has ended
  static constexpr float kBotCharge = 1;                 // seconds
  static constexpr float kPatrolReach = 0.3f;            // units

  // Set by the scene.
  float Power{};  ///< Of a freshly formed ball.
  float StartSnowBallScale = 0.2f;
  float MaxScale = 0.6f;
  float BallAhead{};       ///< Units from the middle to the near side of the rolled ball.
  float BallRadius{};      ///< Units, of a ball at scale 1.
  Builder SnowBallPrefab;  ///< A thrown ball; `PushTheBall` sets its `SnowBallScript`.
  Builder RemovePlayer;    ///< The figure that goes into the water.
  Ref<Object> MySnowBall;  ///< The rolled ball, a child in front.
  Ref<HitController> HitControllerObject;
  std::vector<Vec2> Points;  ///< Where a bot patrols.
  /// A bot looks out for balls thrown its way and steps aside from this share of them.
  float DodgeChance{};
  float DodgeReaction{};  // seconds before it reacts to a new ball

  // The state that the rules name.
  float StartPower = 0;
  bool IsCreate = false;
  float CreateBallTimer = 0;
  float NeedToCreateTime = kFirstBall;
  bool IsDamage = false;
  float DamageTimer = 0;
  Vec2 Target{0};
  float JumpPower = 0;
  bool IsRemoving = false;
  float lookTimer = 0;
  float BotWaitTime = 0;
  float BotShootTimer = 0;
  int RandomPoint = 0;

  float BallScale() const;
  /// Throws the rolled ball straight ahead.
  void PushTheBall();
  /// Knocks this player down for a while.
  void HitPlayer();
  /// Loses the rolled ball.
  void DeactivateMyBall();
  void ActivateMySnowBall();
  void RestartPlayerSpeed() { MoveSpeed = kWalkSpeed; }
  /// A thrown ball of another player's has struck it from `from`.
  void Struck(Vec2 from, float jumpPower);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStep() override;
  void OnContactEnter(const Contact& contact) override { TouchEdge(contact); }
  void OnContactStay(const Contact& contact) override { TouchEdge(contact); }
  void OnRoundOver(bool won) override;

  bool IsBusy() const override { return IsDamage; }
  void Think() override;
  void Arm() override {}
  bool Disarm() override { return IsCreate; }
  void OnRelease() override { PushTheBall(); }

  void Roll();
  void FormBall();
  void GrowBall();
  void Reel();
  void TouchEdge(const Contact& contact);
  void FallOut();
  void Patrol();
  bool Dodge();
  void ShowBall(float scale);

  Ref<Body> body_;
  std::vector<std::pair<Ref<Object>, float>> seen_balls_;  // balls thrown at it, and when it saw each
  bool fallen_ = false;
};

}  // namespace tumbrelin
