#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

class VillageGrassScript;

/// A minute of mowing the village green. Some tiles of grass hide a sun, worth points to whoever cuts it; the round
/// also ends once every tile is cut.
class VillageGameController : public TimedScoreController {
 public:
  static constexpr int kSunPoints = 5;

  std::vector<Ref<VillageGrassScript>> GrassList;  ///< Every tile of the field.
  int SunCount = 0;                                ///< Tiles that hide a sun.
  int AllGrassCount = 0;                           ///< Tiles not cut yet.
  Ref<Object> GrassGroup;

  /// One tile fewer is left.
  void RemoveGrassCount() { --AllGrassCount; }
  /// A seat has cut a tile with a sun under it.
  void SunFound(Seat seat) { AddScore(seat, kSunPoints); }

 private:
  void OnSeated() override;
  void OnFrame() override;
};

}  // namespace tumbrelin
