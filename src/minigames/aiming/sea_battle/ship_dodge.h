#pragma once

#include "core/minigame/bots/steering_basics.h"
#include "engine/nav/wander.h"
#include "minigames/aiming/sea_battle/cannon_script.h"

namespace tumbrelin {

/// A bot ship's steering: it roams the open water, turns away from the shots and mines that it sees coming, and gets
/// out of the line of a gun whose fuse is burning. It keeps its distance from the guns.
class ShipDodge : public Component {
 public:
  Wander Roaming;
  LayerMask Threats = 0;
  float SightRadius = 0;  // units
  float Fear = 0;         ///< How much a threat outweighs roaming, at its nearest.
  std::vector<Ref<CannonScript>> Guns;
  float LineWidth = 0;     ///< Units to either side of a gun's line that it keeps clear of.
  float GunClearance = 0;  // units

 private:
  void OnStart() override { steering_ = Self().Require<SteeringBasics>(); }
  void OnStep() override;
  /// The way out of the path of what it sees, weighted by how near that is, or zero.
  Vec2 Escape() const;
  /// Away from the guns near it, and out of the line of those about to fire.
  Vec2 OutOfLine() const;

  Ref<SteeringBasics> steering_;
};

}  // namespace tumbrelin
