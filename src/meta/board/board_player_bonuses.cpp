/*
 * Carries out the bonus that a piece uses. Activate turns off the inventory buttons, announces the
 * bonus and starts it. Healing and the shield end in ReturnCube without further input. A person's
 * launcher and anyone's rocket put the piece into a mode of its own, and LauncherFrame or
 * RocketFrame then works until the shot or the landing sets the mode back to walking and returns
 * the cube.
 */
#include "core/minigame/bots/game_object_sens.h"
#include "meta/board/air_bomb.h"
#include "meta/board/board_effects.h"
#include "meta/board/board_game_controller.h"
#include "meta/board/board_missile.h"
#include "meta/board/board_player.h"
#include "meta/board/bomb_car.h"
#include "meta/board/portal_target.h"

namespace tumbrelin {

void BoardPlayer::Activate(BonusKind kind) {
  Game->DeactivateInventoryButtons();
  Game->Tell(IsAIPlayer ? LookOf(kind).name : LookOf(kind).advice);
  switch (kind) {
    case BonusKind::Launcher:
      return ActivateLauncher();
    case BonusKind::Health:
      ShowHealing(Self().Position());
      AddHealth(kFullHealth);
      return ReturnCube();
    case BonusKind::Shield:
      return ActivateShield();
    case BonusKind::BombCar:
      return LaunchSteered<BombCarScript>(*this);
    case BonusKind::Teleport:
      return LaunchSteered<PortalTargetScript>(*this);
    case BonusKind::AirBomb:
      return LaunchSteered<AirBombTarget>(*this);
    case BonusKind::Rocket:
      return ActivateRocket();
  }
}

void BoardPlayer::ReturnCube(float seconds) {
  CallAfter(seconds, [this] {
    Game->View->m_Target = Self();
    Game->ActivateCube();
  });
}

void BoardPlayer::ActivateLauncher() {
  constexpr float kBotAims = 1;  // seconds
  Look->HoldLauncher(true);
  stick_.Reset();
  if (!IsAIPlayer) {
    mode_ = Mode::Launcher;
    return;
  }
  // Only a bot gets this far, and only bots are given CheckTarget when the scene is built. With no
  // puck found, it shoots where it already faces.
  if (CheckTarget->Puck) Look->Face(CheckTarget->Puck->Position() - Self().Position());
  CallAfter(kBotAims, &BoardPlayer::Shoot);
}

void BoardPlayer::LauncherFrame() {
  // Slow enough that keys, which know eight directions, can stop the sight between them.
  constexpr float kTurnRate = 4;  // a second
  const StickGesture::Reading stick = stick_.Read(Owner);
  if (stick.tapped) return Shoot();
  if (stick.Steers()) Look->TurnTowards(stick.tilt, kTurnRate);
}

void BoardPlayer::Shoot() {
  mode_ = Mode::Walk;
  FireMissile(Owner, Self().Position(), Look->Heading(), Tiles());
  Look->HoldLauncher(false);
  ReturnCube();
}

void BoardPlayer::ActivateShield() {
  IsShield = true;
  Look->ShieldObject->SetActive(true);
  PlaySound("fx/shield-on");
  ReturnCube(2);
}

void BoardPlayer::DeactivateShield() {
  // Each hit on the shield schedules this call, so several may arrive: the first finds the flag
  // set, and the rest do nothing.
  if (!std::exchange(IsShield, false)) return;
  Look->ShieldObject->SetActive(false);
  PlaySound("fx/shield-off");
}

void BoardPlayer::ActivateRocket() {
  constexpr float kFlightSpeed = 5, kFlightTime = 5;
  SetOff();
  mode_ = Mode::Rocket;
  MoveSpeed = kFlightSpeed;
  BonusTime = kFlightTime;
  Look->RideRocket(true);
}

void BoardPlayer::RocketFrame() {
  constexpr float kFlightTurnRate = 10;  // a second
  const Vec2 from = Self().Position();
  const Vec2 tilt = Input::Axis(Index(Owner));
  const std::optional<Vec2> to = IsAIPlayer ? BotStride() : HumanStride(tilt);
  if (to) {
    Look->TurnTowards(IsAIPlayer ? *to - from : tilt, kFlightTurnRate);
    Self().SetPosition(*to);
  }
  // A bot's fuel lasts from when it sets off.
  if (to || !IsAIPlayer) BonusTime -= Time::Delta();
  if (BonusTime > 0) return;
  Land();
  Settle();
  ReturnCube();
}

// Undoes the mode, the speed and the look that ActivateRocket set, and no more, because its
// callers go on differently: RocketFrame settles the piece and returns the cube, while TakeCup
// settles it and turns to the chest.
void BoardPlayer::Land() {
  mode_ = Mode::Walk;
  MoveSpeed = kWalkSpeed;
  Look->RideRocket(false);
}

}  // namespace tumbrelin
