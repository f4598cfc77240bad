/*
 * Drives the hammer as a chain of timed calls: the swing starts, the blow switches the head's
 * trigger on, the trigger goes off again, and a recovery frees the player to act. Each link keeps
 * its timer in `swing_`, so one cancel stops the chain wherever it has got to, as happens when the
 * player is struck.
 */
#include "minigames/timed/hammer/hammer_player.h"

#include "core/minigame/game_camera.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/hammer/hammer_tags.h"

namespace tumbrelin {
namespace {

constexpr float kBotPaceLeast = 0.7f, kBotPaceMost = 0.8f;  // of `MoveSpeed`

}  // namespace

void HammerPlayer::OnStep() {
  // A stun holds the count at zero, so a bot that comes round waits the full 0.55 seconds before
  // it walks to a mushroom.
  if (IsAIPlayer && IsMove) ClickTimer = IsStunned() ? 0 : ClickTimer + Time::Delta();
  Walker::OnStep();
}

void HammerPlayer::Think() {
  Object* target = Target();
  if (!target) {
    ClickTimer = 0;
    return Roam();
  }
  const Vec2 way = target->Position() - Self().Position();
  if (Length(way) > kStrikeRange) {
    if (ClickTimer >= kThinkTime) WalkTo(target->Position(), MoveSpeed * Random().Float(kBotPaceLeast, kBotPaceMost));
    return;
  }
  Aim(way);
  ClickTimer = 0;
  Swing();
}

void HammerPlayer::Swing() {
  IsHit = true;
  Hammer->BeginSwing();
  Look->Anim().Restart(FigureClips::kSwing);
  PlaySound("fx/swing", 0.45f, RandomLook().Float(0.95f, 1.1f));
  // The blow lands 0.33 seconds in, the head stays on until 0.58, and the player is free again at
  // 0.88.
  swing_ = CallAfter(kBlowTime, &HammerPlayer::HitCol);
}

void HammerPlayer::HitCol() {
  const Vec2 point = HitPoint();
  PlaySound(RandomLook().Pick({"hammer/bonk1", "hammer/bonk2", "hammer/bonk3"}), 0.7f);
  Effects::Hit(point, 0.6f);
  Effects::Ring(point, 0.75f, kWhite.WithAlpha(0.8f), Order::kDecals);
  Effects::Dust(point, DustColor);
  HammerHead->SetActive(true);
  swing_ = CallAfter(kHeadTime, &HammerPlayer::HitColliderOff);
}

void HammerPlayer::HitColliderOff() {
  HammerHead->SetActive(false);
  ClickTimer = 0;
  swing_ = CallAfter(kRecoverTime, &HammerPlayer::IsHitOff);
}

void HammerPlayer::OnTriggerEnter(const Contact& contact) {
  // Only another's hammer head on this body counts, not one head meeting another.
  if (contact.other->HasTag(HammerTags::kRocket) && &contact.ownCollider->Self() == &Self()) Struck();
}

void HammerPlayer::Struck() {
  // A stun that does not take leaves a swing under way untouched.
  if (!Stun(kStunTime)) return;
  // A dizzy player's blow does not land.
  swing_.Cancel();
  HammerHead->SetActive(false);
  // The cancelled chain would have cleared `IsHit` at its end; left set, it would keep the player
  // busy for good.
  IsHit = IsCanHit = false;
  ClickTimer = 0;
  Effects::Hit(Self().Position() + Vec2(0, 1.1f), 0.8f);
  PlaySound("hammer/bonk1", 1, 0.8f);
  ShakeCamera(0.12f);
}

void HammerPlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  ending_ = won ? HeldHammer::Mood::Won : HeldHammer::Mood::Lost;
}

void HammerPlayer::OnLateFrame() { Hammer->Follow(Heading(), HitPoint(), IsHit, ending_, IsStunned()); }

}  // namespace tumbrelin
