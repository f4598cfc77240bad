/*
 * Runs a gun that counts up to its next volley each frame and, if it turns, swings round to the
 * target its sensor holds.
 */
#include "minigames/racing/tank/turrel_script.h"

#include "minigames/kit/round_controller.h"
#include "minigames/racing/tank/boolet_script.h"

namespace tumbrelin {

void TurrelScript::OnFrame() {
  constexpr float kTurnRate = 2;  // the part of the angle that is closed in a second
  ShhotTimer += Time::Delta();
  // The timer runs on without a target, so a gun that has waited fires as soon as it has one. Puck
  // is still the last frame's here.
  if (ShhotTimer >= ShootTime && (!IsNeedRotation || Puck) && !RoundController::Current().IsGameOver()) Fire();

  if (!IsNeedRotation) return;
  Puck = CheckTarget->Puck;
  if (!Puck) return;
  const float facing = AngleOf(Puck->Position() - Self().Position()) - 90;
  Self().SetRotation(LerpAngle(Self().Rotation(), facing, kTurnRate * Time::Delta()));
}

void TurrelScript::Fire() {
  ShhotTimer = 0;
  Anim->Restart("TurretShootAnimation");
  PlaySound("engines/pop-gun", 0.6f, 0.75f);
  for (const Ref<Object>& muzzle : LaserTransform) {
    ShowMuzzleFlash("tanks/flash1", muzzle->Position(), muzzle->Rotation());
    Object& shell = Scene::Current().Spawn(Shell, muzzle->Position(), muzzle->Rotation());
    shell.SetName(Self().Name()).Require<BooletScript>().BulletTeamId = TeamID;
  }
}

}  // namespace tumbrelin
