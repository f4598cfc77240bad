#pragma once

#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

class HazardAnimationScript;

/// A group of bombs that go off together, with the warning and the bang for all of them.
class HazardGroupScript : public Component {
 public:
  static constexpr float kWarningAhead = 1;  ///< Seconds before the bang.
  // Each bomb sounds its own warning and bang, so a bigger group is louder.
  static constexpr float kWarningVolume = 0.3f, kExplosionVolume = 0.35f;

  std::vector<Ref<HazardAnimationScript>> Hazard;  ///< Set by the scene.
  float MyLifeTime = 0;                            ///< Seconds; set when the group is made.
  float HazardGroupLife = 3.6f;                    ///< Seconds that the group stays, once started.

  /// Lights every bomb, and schedules the sounds and the group's end.
  void StartPlay();

 private:
  void PlaySound();
  void PlayExplosionSound();
};

}  // namespace tumbrelin
