#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class SnowBallPlayer;

/// The snowball that a player rolls in front of it. It knocks down another player that it runs into, is thrown when
/// it meets the rim of the ice, and is lost when another ball meets it.
class MyBallCollision : public Component {
 public:
  Ref<SnowBallPlayer> Owner;

 private:
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
