/*
 * Runs a gun's cycle of countdown, fuse, delayed shot and new countdown. Aiming, lighting the fuse
 * and booking a shot wait for a target from the sensor, while the countdown goes on without one.
 * Shoot then draws the next wait and clears the flags, which lets the cycle begin again.
 */
#include "minigames/aiming/sea_battle/cannon_script.h"

#include "minigames/kit/effects.h"

namespace tumbrelin {

void CannonScript::OnStart() { ShootTimer = Random().Float(kFirstWait[0], kFirstWait[1]); }

void CannonScript::OnFrame() {
  Puck = CheckTarget->Puck && CheckTarget->Puck->IsActive() ? CheckTarget->Puck : Ref<Object>();
  if (Puck) {
    // Once the countdown is out it holds its aim, so the shot leaves as it last turned.
    if (ShootTimer > 0) {
      const float toward = AngleOf(Puck->Position() - Self().Position());
      Self().SetRotation(LerpAngle(Self().Rotation(), toward, kTurnRate * Time::Delta()));
    }
    if (ShootTimer <= kFuse && !IsActive) {
      Dinamite->SetActive(true);
      IsActive = true;
      PlaySound("sea_battle/fuse", 0.5f);
    }
    if (!IsReady && IsSMove && ShootTimer <= 0) {
      // IsReady keeps the frames of the next half second from booking a second shot.
      CallAfter(kShootDelay, &CannonScript::Shoot);
      IsReady = true;
    }
  }
  // Runs on below zero when no ship is near, so a gun left waiting books its shot on the frame a
  // ship appears.
  if (IsSMove) ShootTimer -= Time::Delta();
}

void CannonScript::Shoot() {
  ShootTimer = Random().Float(kNextWait[0], kNextWait[1]);
  Anim->Restart("CannonShootAnimation");
  IsReady = false;
  Dinamite->SetActive(false);
  IsActive = false;
  PlaySound(RandomLook().Pick({"sea_battle/gun1", "sea_battle/gun2"}), 0.8f);
  const Builder& shot = Random().Chance(0.5f) ? CannonMine : CannonBall;
  Scene::Current().Spawn(shot, Balltransform->Position(), Balltransform->Rotation());
  Effects::Poof(Balltransform->Position(), kWhite.WithAlpha(0.9f), 0.8f);
}

}  // namespace tumbrelin
