#pragma once

#include <vector>

#include "minigames/timed/prison/prison_hazard_script.h"

namespace tumbrelin {

/// Lays the two keys, one on each side of the yard: each at one of its side's spots, with the lava that guards that
/// spot. A side gets a new key only when its last one is dropped or delivered.
class KeySpawnerScript : public Component {
 public:
  std::vector<Vec2> LeftPoints, RightPoints;
  /// Each side's lava, by spot: spot 0 has patch 0, spot 1 patches 1 and 2, spot 2 patch 3, spot 3 patches 4 and 5.
  std::vector<Ref<PrisonHazardScript>> LeftHazard, RightHazard;
  Builder KeyTemplate;
  std::string LaserSound;

  void Firstspawn(bool left, bool right, bool sound);
  void LeftSpawn() { Spawn(LeftPoints, LeftHazard, kLeft); }
  void RightSpawn() { Spawn(RightPoints, RightHazard, kRight); }
  void PlaySound();

 private:
  enum Side { kLeft, kRight };

  void Spawn(const std::vector<Vec2>& points, const std::vector<Ref<PrisonHazardScript>>& hazards, Side side);
};

}  // namespace tumbrelin
