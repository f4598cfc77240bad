#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A side of the pool, which flashes white and plops when a float or a ball meets it.
class PoolGameWalls : public Component {
 public:
  static constexpr float kTakeColour = 0.5f;  ///< Seconds after the start, when its own colour is read.
  static constexpr float kFlashAfter = 0.05f, kFlashFor = 0.15f;

  Ref<SpriteRenderer> MySprite;  ///< Set by the scene.
  Color FirstColor = kWhite, SecondColor = kWhite;
  bool isAnimation = false;

  void PlayAnim();

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
