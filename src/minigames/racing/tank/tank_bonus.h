#pragma once

#include "economy/customization/tank_models.h"
#include "engine/engine.h"

namespace tumbrelin {

/// The bonus that is in force on the tank that carries this, and how it shows.
class TankBonus : public Component {
 public:
  enum class Kind { None, Small, Laser, Shield };

  float NewScale = 0.6f;  ///< Of the small tank.
  float scalingRate{};    ///< Half the part of the difference in size that is closed in a second; set by the rig.
  Ref<TankLook> Look;
  Ref<Animator> ShieldAnim;

  Kind BonusNum() const { return kind_; }

  /// Starts a random bonus, unless one is in force.
  void PickUp();
  /// Replaces any bonus in force.
  void Begin(Kind kind, float seconds);
  /// For a tank that comes back: its ordinary size and gun.
  void Reset();

 private:
  void OnFrame() override;
  void End();

  Kind kind_ = Kind::None;
  float BonusTimer = 0;  // seconds left
};

}  // namespace tumbrelin
