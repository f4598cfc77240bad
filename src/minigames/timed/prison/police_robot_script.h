#pragma once

#include <span>
#include <vector>

#include "engine/engine.h"
#include "engine/nav/path_agent.h"

namespace tumbrelin {

/// A police robot that rolls round its patrol path and looks out along four short rays: ahead, behind and to either
/// side. A prisoner caught on one of them sets it chasing, faster, until it has counted its anger away on walls and
/// other things its rays meet. Its torch beam, tagged "Plane", zaps whoever walks into it, and then it calms down.
class PoliceRobotScript : public Component {
 public:
  static constexpr float kPatrolSpeed = 1.3f, kChaseSpeed = 3;  // units a second
  static constexpr float kNodeReach = 0.81f;                    ///< Units from a node at which it heads for the next.
  static constexpr float kAngerTime = 10;                       ///< Seconds of rays on other things that end a chase.
  static constexpr int kOwnLayers[] = {20, 28};                 ///< Its body and its beam, which its rays pass.

  Ref<Object> Path;  ///< Its children are the nodes of the patrol, in order.
  std::vector<Vec2> nodes;
  int curnode = 0;

  bool IsMove = false;  ///< Patrols; cleared at game over.
  bool IsAlarm = false;
  float AngryTimer = 0;

  float SensorLenght{};                  // units along each ray; set by the scene
  float FrontSideSensorPosition = 0.1f;  ///< Units to the side from which the side rays start.
  LayerMask layerMask = kAllLayers;

  Ref<SpriteRenderer> TorchSprite;
  Color GoodLight, AngryColor;
  Ref<Object> AngryEyes;
  Ref<Object> Picture;  ///< Upright, and turned to look the way the robot rolls.
  Ref<PathAgent> PathScript;

  /// The mask with the bit of every listed layer, or of every other layer.
  static LayerMask CreateLayerMask(bool aExclude, std::span<const int> aLayers);

  /// Its beam has zapped a prisoner.
  void ZapHit();
  /// Stands it still for good: at game over.
  void StopPatrol();
  /// Ends a chase at once.
  void ResetState();

 private:
  void OnStart() override;
  void OnStep() override;
  void OnLateFrame() override;

  void Look(Vec2 from, Vec2 direction);
  void RaiseAlarm(Object& prisoner);
};

}  // namespace tumbrelin
