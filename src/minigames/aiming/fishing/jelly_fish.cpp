/*
 * Drives the pooled jellyfish and the bubble burst, whose routines start afresh at each spawn. For
 * the jellyfish, SetOff gives the path agent its destination, while Pulse switches the agent's
 * speed limit between push and drift. Pulse raises ResetSpeed to let OnFrame wear the push down.
 */
#include "minigames/aiming/fishing/jelly_fish.h"

#include "minigames/aiming/fishing/fish_spawner.h"
#include "minigames/aiming/fishing/fishing_tags.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kPulseClip = "JellyFishAnimation";

}  // namespace

void JellyFishScript::OnObjectSpawn() {
  // A Pulse left over from an earlier use would run beside the new one, both writing the speed
  // limit.
  StopRoutines();
  ResetSpeed = false;
  PathScript->Stop();
  PathScript->Teleport(Self().Position());
  PathScript->MaxSpeed = 0;
  waitTimer = 2;
  StartRoutine(SetOff());
  StartRoutine(Pulse());
}

Routine JellyFishScript::SetOff() {
  co_await Wait(kSetOff);
  PathScript->GoTo(TargetTransform);
}

Routine JellyFishScript::Pulse() {
  Anim->Restart(kPulseClip);
  co_await Wait(kGather);
  while (true) {
    PathScript->MaxSpeed = kPush;
    ResetSpeed = true;
    Bubles->Emitting = true;
    Bubles->Play();
    PlaySound(RandomLook().Pick(MoveSound), 0.3f, RandomLook().Float(0.9f, 1.1f));
    co_await Wait(kPushTime);
    ResetSpeed = false;
    PathScript->MaxSpeed = kDrift;
    co_await Wait(waitTimer);
    Bubles->Emitting = false;
    Anim->Restart(kPulseClip);
    co_await Wait(kGather);
  }
}

void JellyFishScript::OnFrame() {
  // At 60 frames a second the 1.5-second push spans about 90 frames, so some 22 cuts take the
  // limit from 5 to about 2.8.
  if (ResetSpeed && Time::FrameCount() % kDecayFrames == 0) PathScript->MaxSpeed -= kDecay;
}

void JellyFishScript::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(FishingTags::kFinish)) return;
  Spawner->JellySpawn();
  Self().SetActive(false);
}

void BubblePopScript::OnObjectSpawn() {
  StopRoutines();
  PlaySound(RandomLook().Pick(Popsound), 0.6f, RandomLook().Float(0.9f, 1.15f));
  if (auto* bubbles = Self().Get<Particles>()) bubbles->Play();
  StartRoutine(Fade());
}

Routine BubblePopScript::Fade() {
  co_await Wait(kLife);
  Self().SetActive(false);
}

}  // namespace tumbrelin
