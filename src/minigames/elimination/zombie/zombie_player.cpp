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
    if (walking != blowing_) Blow(walking);
  }
  if (blowing_) RaiseSound();
}

void ZombiePlayer::RaiseSound() {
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
  const Vec2 place = Self().Position();
  Vec2 away{0};
  for (const Ref<ZombieScript1>& zombie : RoundController::Current<ZombieGameController>().Zombies) {
    if (!zombie || !zombie->Self().IsActive()) continue;
    const Vec2 from = place - zombie->Self().Position();
    const float distance = Length(from);
    if (distance < FleeSight && distance > 0) away += from / distance * ((FleeSight - distance) / FleeSight);
  }
  if (away == Vec2(0)) return Roam();
  // The fence pushes back as a zombie would, so that a bot runs along it rather than into a corner.
  const auto fence = [this](float gap) { return gap < FenceMargin ? (FenceMargin - gap) / FenceMargin : 0.f; };
  away += Vec2(fence(place.x - Field.min.x) - fence(Field.max.x - place.x),
               fence(place.y - Field.min.y) - fence(Field.max.y - place.y)) *
          1.5f;
  Walk(Normalized(away) * FleePace);
}

void ZombiePlayer::Infected() {
  if (auto* effect = Self().GetInChildren<PlayerParticlesEffect>()) effect->DeactivateParticle();
  Blow(false);
  Self().Destroy();
}

}  // namespace tumbrelin
