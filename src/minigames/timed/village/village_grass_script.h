#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class VillageGameController;

/// A tile of grass, tall until a blade cuts it. A tile with a sun under it pays its cutter at once, and half a second
/// later lets the sun out to fly to the mower.
class VillageGrassScript : public Component {
 public:
  static constexpr float kSunDelay = 0.5f;  // seconds from the cut

  Ref<SpriteRenderer> BigGrass;  ///< The tall grass, shown until the tile is cut.
  Ref<Collider> MyCollider;
  Builder SunPrefab;  ///< Makes a sun.
  Ref<VillageGameController> Controller;

  bool IsActive = true;  ///< Not cut yet.
  bool IsHaveSun = false;
  bool GetSun = false;          ///< A sun is due.
  float Timer = 0;              // seconds since the cut, while a sun is due
  Ref<Object> TargetTransform;  ///< The mower that cut it.
  Ref<Object> SunPrefabScript;  ///< The sun made from it.
  int MyID = 0;                 ///< The seat that cut it.

  /// Cuts the tile. False, and nothing happens, if it was cut already.
  bool RemoveGrass();

 private:
  void OnFrame() override;
  void SpawnSun();
};

}  // namespace tumbrelin
