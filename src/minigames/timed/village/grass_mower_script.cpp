#include "minigames/timed/village/grass_mower_script.h"

#include "minigames/timed/village/village_game_controller.h"
#include "minigames/timed/village/village_grass_script.h"
#include "minigames/timed/village/village_player.h"
#include "minigames/timed/village/village_tags.h"

namespace tumbrelin {

void GrassMowerScript::OnStart() {
  VP = Self().GetInParents<VillagePlayer>();
  Controller = RoundController::Current<VillageGameController>();
}

void GrassMowerScript::Cut(const Contact& contact) {
  if (!IsCanMove || !VP->IsMove || !contact.other->HasTag(VillageTags::kBox)) return;
  VillageGrassScript* tile = contact.other->Get<VillageGrassScript>();
  if (!tile) return;
  VP->AddSourcePitch();
  tile->TargetTransform = PlayerTransform;
  tile->MyID = MyID;
  // Two blades can enter one tile in the same step: only the cut that takes it counts.
  if (tile->RemoveGrass()) Controller->RemoveGrassCount();
}

}  // namespace tumbrelin
