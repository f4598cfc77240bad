#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class PoolPlayer;

/// One of the bumpers round a float. It takes the first touch of spikes for its float, bursting, and spares it a heart.
class UFOcirclePartScript : public Component {
 public:
  Ref<PoolPlayer> Player;  ///< Its float; set by the scene.
  bool IsAlive = true;

 private:
  void OnContactEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
