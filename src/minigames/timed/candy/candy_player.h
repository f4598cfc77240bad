#pragma once

#include "core/minigame/hit_controller.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A figure in the candy field. A bot makes for the nearest candy, slowly at first after each one it eats; a bomb's
/// blast knocks any figure down for a while.
class CandyPlayer : public Walker {
 public:
  static constexpr float kDawdle = 0.6f;  // seconds after a candy before a bot hurries to the next
  // Of `MoveSpeed`.
  static constexpr float kDawdlePace = 0.5f;
  static constexpr float kLeastPace = 0.75f, kMostPace = 0.9f;

  float BotMoveSpeed{};                  // units a second, in place of `MoveSpeed`; set by the scene
  float lookTimer = 0;                   ///< Seconds since the bot began to look for its next candy.
  Ref<tumbrelin::HitController> Knocks;  /// Its knock-down.

 private:
  void OnCreated() override;
  void Think() override;
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
