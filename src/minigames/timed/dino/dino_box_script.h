#pragma once

#include "minigames/kit/round_controller.h"

namespace tumbrelin {

/// A box sliding at the runners, upright or on its side. It shoves whoever it meets, and breaks up in a puff of smoke
/// when it reaches the dinosaur. It stops where it is once the round is over.
class DinoBoxScript : public Component {
 public:
  float Speed = 0;  // units a second

 private:
  void OnEnabled() override;
  void OnStep() override;
  void OnTriggerEnter(const Contact& contact) override;

  Ref<Body> rb;
  Ref<RoundController> controller_;
};

}  // namespace tumbrelin
