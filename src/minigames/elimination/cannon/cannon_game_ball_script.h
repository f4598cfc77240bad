#pragma once

#include "core/minigame/seat_painters.h"

namespace tumbrelin {

/// A cannon ball from the pool. It flies straight on, costs the cannon it strikes a life, bursts on a boat and ends at
/// the harbour wall.
class CannonGameBallScript : public Component {
 public:
  float Speed = 0;        // units a second
  std::string PlayerKey;  ///< The colour of the cannon that fired it.
  Ref<tumbrelin::PlayerColorCheck> PlayerColorCheck;

 private:
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
};

/// `speed` is in units a second, `radius` in units.
void BuildCannonBall(Object& ball, float speed, float radius);

}  // namespace tumbrelin
