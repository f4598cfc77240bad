/*
 * Ends a box once, LifeTime seconds after its start, unless it is already being destroyed.
 */
#include "minigames/timed/colour/box_life_time.h"

#include "minigames/timed/colour/color_game_controller.h"

namespace tumbrelin {

void BoxLifeTime::OnStart() {
  CallAfter(LifeTime, &BoxLifeTime::DestroyObject);
  if (isColorGame) Controller = Camera::Main()->Self().Get<ColorGameController>();
}

void BoxLifeTime::DestroyObject() {
  if (Self().IsDoomed()) return;
  if (StarObject) Scene::Current().Spawn(StarObject, Self().Position(), Self().Rotation());
  // The controller named the box after its place, so the name finds that place again.
  if (isColorGame && Controller) Controller->BoxGone(isRocketBox, Self().Name());
  Self().Destroy();
}

}  // namespace tumbrelin
