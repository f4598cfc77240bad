/*
 * Runs a seat's ship each frame: a human's tilt becomes a force and a turn, while a bot's ship
 * passes `IsMove` on to its steering. Both share the motor's timer, and sinking reports the seat
 * to the round's controller before the object goes.
 */
#include "minigames/aiming/sea_battle/ship_player_script.h"

#include "core/minigame/game_camera.h"
#include "core/session/palette.h"
#include "economy/customization/worn_effect.h"
#include "minigames/aiming/sea_battle/sea_battle2_game_controller.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kShake = 0.25f;  // seconds

}  // namespace

void ShipPlayerScript::OnFrame() {
  if (IsMove) SoundTimer += Time::Delta();
  if (IsAIPlayer) {
    Steering->IsSMove = IsMove;
    if (IsMove) Motor();
    return;
  }
  const Vec2 tilt = StickTilt();
  if (IsMove && tilt.x != 0 && tilt.y != 0) {
    Body& body = Self().Require<Body>();
    // `MoveSpeed` is measured after the push and tested on the next tilted frame, so a ship at 3.2
    // units a second gets no force until it has slowed to 3.
    if (MoveSpeed <= kMostPushedSpeed) body.AddForce(tilt * speed);
    MoveSpeed = Length(body.Velocity());
    Anim->Play("ShipMoveAnimation");
    TurnTowards(tilt, kTurnRate);
    Motor();
  } else if (IsMove && tilt == Vec2(0)) {
    Anim->Stop();
  }
}

void ShipPlayerScript::Motor() {
  // The timer also runs while a human's ship idles, so the first push after a long rest sounds at
  // once.
  if (SoundTimer < kMotorEvery) return;
  SoundTimer = 0;
  PlaySound(RandomLook().Pick({"sea_battle/motor1", "sea_battle/motor2"}), IsAIPlayer ? 0.3f : 0.55f);
}

void ShipPlayerScript::DestroyPlayer() {
  // A second hit on a ship already doomed must not repeat the effects or report the seat again.
  if (Self().IsDoomed()) return;
  const Vec2 at = Self().Position();
  ShakeCamera(kShake);
  Effects::Explosion(at, 1.3f);
  Effects::Shards(at, {ColorOf(Owner), Color::Hex(0xa8703f), Color::Hex(0x6e4526)});
  PlaySound("sea_battle/sunk", 0.9f);
  PlaySound("round/out", 0.6f);
  Scene::Current().Spawn(Boat, at, Self().Rotation());
  if (auto* effect = Self().GetInChildren<PlayerParticlesEffect>()) effect->DeactivateParticle();
  RoundController::Current<SeaBattle2GameController>().AddName(Owner);
  Self().Destroy();
}

void ShipPlayerScript::OnRoundOver(bool won) {
  if (Steering) Steering->IsSMove = false;
  if (!won) return;
  Captain->Anim().Play(FigureClips::kCheer);
  Captain->SetFace(Face::Joy);
  Effects::Confetti(Self().Position());
}

}  // namespace tumbrelin
