#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// The dinosaur's voice: the thud of its feet every second, and now and then a roar. It falls quiet once the round is
/// over.
class DinoScript : public Component {
 public:
  static constexpr float kRunDelay = 0.5f, kVoiceDelay = 1.2f;  // seconds from the start
  static constexpr float kStompEvery = 1;                       // seconds
  static constexpr float kRoarLeast = 5.5f, kRoarMost = 9.5f;   // seconds between roars

  std::string DinoRunSound;
  std::vector<std::string> DinoSound;  ///< The roars, one drawn each time.
  Ref<Object> Head;                    ///< Thrown back with each roar.

 private:
  void OnStart() override;
  void PlayRunSound();
  void PlayDinoSound();
};

}  // namespace tumbrelin
