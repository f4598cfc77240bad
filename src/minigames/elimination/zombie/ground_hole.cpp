/*
 * Runs the hole's life as a chain of delays, each started by the one before.
 */
#include "minigames/elimination/zombie/ground_hole.h"

#include "core/minigame/game_camera.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void GrounHoleScript::WaitScale() {
  Anim->Play("GroundHoleStartAnimation");
  PlaySound("zombie/dig", 0.5f, RandomLook().Float(0.9f, 1.1f));
  Effects::Dust(Self().Position(), Color::Hex(0x6b5640).WithAlpha(0.9f));
  CallAfter(kClimbOut, [this] {
    Scene::Current().Spawn(ZombiePrefab, Self().Position(), static_cast<float>(Random().Int(0, 359)));
    Effects::Poof(Self().Position(), Color::Hex(0x7a6a55), 0.9f);
    ShakeCamera(0.05f);
    // Counted from the zombie's arrival, so closing starts 0.55 + 1.5 = 2.05 seconds after
    // opening, and the hole is destroyed a second later.
    CallAfter(kStaysOpen, [this] {
      Anim->Play("GroundHoleEndAnimation");
      Self().DestroyAfter(kCloses);
    });
  });
}

}  // namespace tumbrelin
