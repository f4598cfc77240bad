#pragma once

#include <array>
#include <vector>

#include "core/figure/figure.h"
#include "core/minigame/bots/game_object_sens.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// A seat's rod, for a human or a bot. A human pulls the stick away from where the cast should go, which turns the
/// rod and charges the cast, and lets go to cast; a bot turns to the nearest fish it senses and charges and casts by
/// how far off what lies ahead of the rod is. The hook flies out along the rod, splashes, and is reeled back along
/// the same line at a third of the speed; only then can fish follow it and jellyfish sting it. The rod's heading is
/// its +x axis.
class FishingPlayer : public SeatPlayer {
 public:
  static constexpr float kDotSpacing = 0.42f;  ///< Units between the dots of the aim.
  static constexpr float kCharge = 0.2f;       ///< Units a second of flight speed, added in each frame of charging.
  static constexpr float kFullCharge = 10;     ///< Charging stops once the speed reaches this.
  // The aim of a human, in degrees from straight up the screen, counter-clockwise: the rod never points back at
  // its own shore.
  static constexpr float kAimNear = 25, kAimFar = 165;
  static constexpr float kBotSharpest = 6, kBotFarthest = 10;  ///< The distances at which a bot casts and charges.
  // The hook above the water, and in it among the fish.
  static constexpr int kOrderFlying = Order::kActors + 6, kOrderInWater = Order::kItems - 3;

  int PlayerSide = 0;       ///< 0: it casts towards the right of the screen, before the side switch.
  float RotationAngle = 0;  ///< A human's last aim, in degrees from straight up.
  float Speed = 0;          ///< The charge: the hook's flight speed, in units a second.
  bool IsReady = false;     ///< Charging.
  bool isShoot = false;     ///< A cast is under way.
  bool Pole_Front = false;  ///< The hook flies out.
  bool Pole_back = false;   ///< The hook is reeled in.
  bool IsJelly = false;     ///< Stung.
  float ShootTimer = 0;     ///< Seconds left in the hook's flight or reel-in.
  float TimerCount = 0;     ///< Seconds of a cast's flight.
  float RodReach = 0;       ///< Units from the rod's pivot to its tip, where the hook hangs.

  Ref<Object> MyHook;
  Ref<Collider> HookCollider;  ///< On while the hook is reeled in.
  Ref<SpriteRenderer> HookSprite;
  Ref<Object> BigHook;  ///< The hook hanging at the rod.
  Vec2 StartPosition{0};
  Color StartColor = kWhite, WaterColor = kWhite;
  Vec2 StartScale{1}, NewScale{1.5f};  ///< The hook's, as it flies.
  bool IsChangeScale = false;
  Ref<Particles> ps;  ///< Rings round the hook in the water.
  Ref<Object> WaterSplash;
  Ref<Object> HandLine;                       ///< A line picture, stretched between the two ends.
  std::array<Ref<Object>, 2> LineTransforms;  ///< The rod's tip and the hook's eye.
  Ref<Animator> Anim;                         ///< The rod's "HookPreShoot" and "HookShooting".
  Ref<Figure> Fisher;
  Ref<Object> Hull;
  Ref<AudioSource> PoleSource;  ///< The reel.
  std::vector<std::string> PoleSound;
  Ref<Object> ElectroEffect;
  // Where the cast will land, while it charges, and which way the rod points, while it does not.
  Ref<Object> AimLine, AimMark;

  // A bot's.
  Ref<GameObjectSens> CheckTarget;
  Ref<Object> Puck;
  LayerMask RayLayers = 0;  ///< What the bot's look along the rod sees.

  /// Where the hook will land if the rod casts now.
  Vec2 LandingPoint() const { return TipPosition() + Heading() * Speed * TimerCount; }
  Vec2 TipPosition() const { return Self().Position() + Heading() * RodReach; }

  void Sensors();
  void SetJelly();
  /// Puts the hook back at the rod at once.
  void ResetPose();
  /// A fish has come into the boat.
  void Landed();

 private:
  static constexpr float kTurnRate = 10, kBotTurnRate = 3.5f;    ///< Of the angle a second.
  static constexpr float kSplashPause = 0.3f, kSplashShown = 1;  // seconds
  static constexpr float kStingFreeze = 1.5f, kStingNumb = 1;    // seconds
  static constexpr int kReelSlowdown = 3;
  static constexpr float kGrowFactor = 4, kShrinkFactor = 12;  ///< Of the hook's scale a second.

  void OnEnabled() override;
  void OnFrame() override;
  void OnRoundOver(bool won) override;

  void AimByStick(Vec2 tilt);
  bool InRightRange() const;
  void Cast();
  void Fly();
  void Reel();
  Routine MoveBack();
  Routine ResetJelly();
  void ShowLine();
  void ShowAim();

  Vec2 cast_way_{1, 0};
  Vec2 line_from_{NAN}, line_to_{NAN};  ///< Where the line was last drawn.
  Timer move_back_;
};

}  // namespace tumbrelin
