#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A pie stand. It gives its pie to the first seat in touch with it that holds none, stands empty for
/// `kRefillDelay`, and then a new pie slides from `SpawnPos` onto the plate at `TargetPos`, to be taken once there.
class PieSpawner : public Component {
 public:
  static constexpr float kRefillDelay = 3;  // seconds
  static constexpr float kSlideSpeed = 1;   // units a second

  Ref<Object> PiePrefab;            ///< The stand's own pie.
  Ref<Collider> Col;                ///< What a seat touches to take it, and what a bot sees; off while there is no pie.
  Ref<Animator> PieAnim;            ///< The pie's wobble on the plate.
  Ref<SpriteRenderer> WhiteSprite;  ///< The glow of a stand with a pie.
  Vec2 SpawnPos{0}, TargetPos{0};   // in the stand's own frame

  bool IsHavePie = true;
  bool IsMove = false;

 private:
  void OnTriggerStay(const Contact& contact) override;
  void OnFrame() override;
  void ActivatePie();
};

}  // namespace tumbrelin
