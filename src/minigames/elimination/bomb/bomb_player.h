#pragma once

#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A player of the bomb game. A human walks by the stick; a bot makes for the nearest spot that the group on the field
/// leaves safe, a moment after it first sees it. Running into a blast puts a seat out.
class BombPlayer : public Walker {
 public:
  static constexpr float kMoveActivator = 0.6f;           ///< Seconds from seeing a spot to setting off for it.
  static constexpr float kArrived = 0.29f, kNear = 0.3f;  // units

  Ref<Object> Puck;         ///< The spot a bot is making for.
  bool CanMove = false;     ///< A bot may walk.
  bool IsRotation = false;  ///< A bot stands idle.

  void OnRotation() { IsRotation = true; }
  void OffRotation() { IsRotation = false; }

 protected:
  void Think() override;
  void OnTriggerEnter(const Contact& contact) override;

 private:
  void MoveActivator() { CanMove = true; }
  void Idle() { IsRotation = true; }
  void BlowUp();

  Timer activator_;
  bool out_ = false;
};

}  // namespace tumbrelin
