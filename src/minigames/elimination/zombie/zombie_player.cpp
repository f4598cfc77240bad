/*
 * Runs a seat's blower and a bot's flight on top of the walking base class. Blow switches the
 * force field, the particles and the sound together and records the state in blowing_, which the
 * frame hook reads to follow a human's stick and to raise the sound. A bot plans its walk from the
 * controller's list of zombies. The end of the round and an infection both switch the blower off.
 */
#include "minigames/elimination/zombie/zombie_player.h"

#include "economy/customization/worn_effect.h"
#include "minigames/elimination/zombie/zombie_game_controller.h"
#include "minigames/elimination/zombie/zombie_script.h"

namespace tumbrelin {

void ZombiePlayer::OnCreated() {
  Walker::OnCreated();
  VacuumSource->Volume = 0;
  VacuumSource->Pitch = kIdlePitch;
  Effector->SetEnabled(false);
  ParticleSystem1->Emitting = false;
}

void ZombiePlayer::ActivatePlayers() {
  if (!IsAIPlayer) return;
  // A bot's blower runs from the start to the end.
  Blow(true);
}

void ZombiePlayer::Blow(bool on) {
  blowing_ = on;
  Effector->SetEnabled(on);
  ParticleSystem1->Emitting = on;
  if (on && !VacuumSource->IsPlaying()) VacuumSource->Play();
  if (!on) {
    VacuumSource->Stop();
    VacuumSource->Volume = 0;
    VacuumSource->Pitch = kIdlePitch;
  }
}

void ZombiePlayer::OnFrame() {
  Walker::OnFrame();
  if (!IsMove) return;
  if (!IsAIPlayer) {
    const bool walking = StickTilt() != Vec2(0);
    // Acts on a change alone: calling Blow(false) in every idle frame would keep stopping and
    // resetting the sound.
    if (walking != blowing_) Blow(walking);
  }
  if (blowing_) RaiseSound();
}

void ZombiePlayer::RaiseSound() {
  // Volume gates the pitch too. Both rise on frames divisible by 5 until volume passes 0.01, about
  // five steps of 0.002 from silence, by which time the pitch has gone from 0.5 to about 0.575.
  if (Time::FrameCount() % interval != 0 || VacuumSource->Volume > kQuietest) return;
  VacuumSource->Volume += kLouder;
  VacuumSource->Pitch += kHigher;
}

void ZombiePlayer::DeactivatePlayers() {
  Steps.Rest();
  Blow(false);
}

void ZombiePlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  DeactivatePlayers();
}

void ZombiePlayer::Think() {
  std::vector<Vec2> zombies;
  for (const Ref<ZombieScript1>& zombie : RoundController::Current<ZombieGameController>().Zombies) {
    // Entries can be empty or inactive, as infected seats' zombies and others join the list but
    // nothing here takes them off.
    if (zombie && zombie->Self().IsActive()) zombies.push_back(zombie->Self().Position());
  }
  const Vec2 away = AwayFrom(zombies, FleeSight, Field, FenceMargin);
  // Zero means there is nothing to flee, and it has no direction to normalize, so it must be
  // handled before the next line.
  if (away == Vec2(0)) return Roam();
  Walk(Normalized(away) * FleePace);
}

void ZombiePlayer::Infected() {
  if (auto* effect = Self().GetInChildren<PlayerParticlesEffect>()) effect->DeactivateParticle();
  Blow(false);
  Self().Destroy();
}

}  // namespace tumbrelin
