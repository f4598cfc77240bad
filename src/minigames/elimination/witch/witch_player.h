#pragma once

#include "core/figure/figure.h"
#include "core/minigame/bots/flocking_unit.h"
#include "core/minigame/bots/game_object_sens.h"
#include "minigames/elimination/witch/trail_renderer_with_2d_collider.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// A witch on a broom. Once under way it never stops: a human's stick only turns it, and a bot turns away from the
/// nearest danger, towards the nearest star, or else wanders. Touching the border or another seat's trail puts it out;
/// a star makes its trail longer.
class WitchPlayer : public SeatPlayer {
 public:
  static constexpr float kTopSpeed = 2.5f;       ///< Units a second above which nothing pushes it.
  static constexpr float kHumanTurn = 4.5f;      ///< The part of the angle to the stick that is closed in a second.
  static constexpr float kBotTurn = 4;           ///< The same for a bot.
  static constexpr float kAnimatedSpeed = 0.5f;  // units a second

  // Set by the scene.
  float speed{};                     ///< The push along its heading.
  bool ignoreStarCollision = false;  ///< A star does not jolt it.
  Builder DiePrefab;                 ///< What is left where it goes out.
  // A bot's eyes: what counts as danger, and the stars, within these radii (units).
  LayerMask DangerLayers = 0;
  float DangerSight{};
  LayerMask StarLayers = 0;
  float StarSight{};
  int StarLookEvery{};  ///< Frames between two looks for stars, which keep still.
  /// A bot's wandering, with the layers that it keeps clear of.
  Wander Roaming;
  float RoamingSpeed{};  // units a second
  Ref<Figure> Look;      ///< Upright, on its broom; both tip as it climbs or dives.

  bool IsStart = false;  ///< A human has steered, and is under way from then on.
  float MoveSpeed = 0;
  float RotationAngle = 0;
  bool AnimPlay = false;
  Vec2 velocity{0};

  Ref<TrailRendererWith2DCollider> TrailScript;
  bool IsOut() const { return out_; }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnStep() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnPlayStarted() override;
  void OnRoundOver(bool won) override;

  void Steer();
  void BotStep();
  /// Turns a bot towards a heading, in degrees, and pushes it on.
  void Head(float degrees);
  void Roam(bool on);
  void Push();
  void PickUp(Object& star);
  void Die(Vec2 where);
  void Lean();
  void TakeOff();

  Ref<Body> rb;
  Ref<GameObjectSens> CheckTargetPuck, CheckTargetStar;
  Ref<SteeringBasics> steeringBasics;
  Ref<FlockingUnit> FlockingUnit_;
  Vec2 targetPosition{0};
  bool out_ = false;
};

}  // namespace tumbrelin
