/*
 * Deals the suns out to random tiles and ends a started round once no uncut tile is left.
 */
#include "minigames/timed/village/village_game_controller.h"

#include "minigames/timed/village/village_grass_script.h"

namespace tumbrelin {

void VillageGameController::OnSeated() {
  Random().Shuffle(GrassList);
  // Shuffled first, so this is a random pick without repeats; 50 suns for 40 tiles would fill all
  // 40.
  for (int tile = 0; tile < SunCount && tile < static_cast<int>(GrassList.size()); ++tile) {
    GrassList[tile]->IsHaveSun = true;
  }
  AllGrassCount = static_cast<int>(GrassList.size());
}

void VillageGameController::OnFrame() {
  TimedScoreController::OnFrame();
  // The clock keeps the seconds that were left.
  if (IsStart() && AllGrassCount <= 0) GameOver();
}

}  // namespace tumbrelin
