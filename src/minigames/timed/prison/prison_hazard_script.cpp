#include "minigames/timed/prison/prison_hazard_script.h"

namespace tumbrelin {

void PrisonHazardScript::ActivateHazard() {
  constexpr float kWell = 0.3f;  // seconds for the lava to well up
  LavaObj->SetActive(true);
  LavaObj->SetScale(0.3f);
  Tween::Scale(*LavaObj, 1, kWell).Eased(Ease::OutBack);
  DynamicObstacle->SetActive(true);
}

void PrisonHazardScript::DeactivateHazard() {
  LavaObj->SetActive(false);
  DynamicObstacle->SetActive(false);
}

void PrisonHazardScript::DeactivateObstacle() {
  // Unless a key has been laid beside it meanwhile.
  if (!IsActive()) DynamicObstacle->SetActive(false);
}

}  // namespace tumbrelin
