/*
 * Runs one seat with a hammer, human or bot, from picking a way to striking and being struck. A
 * bot's Think chooses a target by a roll, walks to it through PathScript and, at a rival, ends in
 * the same Swing that a human's release sets off. A swing then goes on as a chain of timed calls,
 * Swing, HitCol, HitColliderOff and IsHitOff, which share the handle swing_, so one cancel stops
 * whichever stage is pending. IsHit keeps the seat busy until the chain ends.
 */
#include "minigames/elimination/platform/platform_player.h"

#include <algorithm>

#include "core/minigame/game_camera.h"
#include "engine/nav/nav_grid.h"
#include "minigames/elimination/platform/platform_achieve_counter.h"
#include "minigames/elimination/platform/platform_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void PlatformPlayer::OnStart() {
  PitWalker::OnStart();
  // MoveOn puts this scale back when a daze ends.
  resting_scale_ = Self().Scale();
}

void PlatformPlayer::AddEnemiesToLis() {
  Enemies.clear();
  if (!IsAIPlayer) return;
  for (const Ref<Object>& seat : AtivePlayers) {
    if (seat && seat->Name() != Self().Name()) Enemies.push_back(seat);
  }
}

void PlatformPlayer::OnStep() {
  if (IsAIPlayer && IsMove) NextHitTimer -= Time::Delta();
  Walker::OnStep();
}

void PlatformPlayer::Think() {
  // A bot that stands where its ways may not go, on a block about to open, does not wait there.
  if (!NavGrid::OfScene().IsOpen(Self().Position())) WaitTimer = 0;
  if (!Target) {
    if (WaitTimer > 0) {
      WaitTimer -= Time::Delta();
    } else {
      Choose();
    }
  } else if (NextTarget > kRivalRollMost) {
    // A point across an open block counts once it is as near as it gets.
    if (Distance(Self().Position(), Target->Position()) <= PointReach || PathScript->HasArrived()) {
      if (Random().Chance(kIdleChance)) WaitTimer = Random().Float(kIdleLeast, kIdleMost);
      DropTarget();
    }
  } else if (NextHitTimer > 0) {
    // A rival rolled before the last blow has cooled down is given up at once, and a later Think
    // rolls again.
    DropTarget();
  } else {
    Chase(*Target);
  }
  if (PathScript->Velocity() != Vec2(0)) Pace();
}

void PlatformPlayer::Choose() {
  // Three rolls in nine go for a rival. When the rolled kind has nothing to offer, Target stays
  // empty and the next Think rolls again.
  NextTarget = Random().Int(1, kRollMost);
  const std::vector<Ref<Object>>& points = PlayerPoints();
  if (NextTarget <= kRivalRollMost && !Enemies.empty()) {
    Target = Random().Pick(Enemies);
  } else if (NextTarget > kRivalRollMost && !points.empty()) {
    Target = Random().Pick(points);
  }
  if (!Target) return;
  PathScript->Target = Target;
  PathScript->SetEnabled(true);
  MovingTime = Random().Float(kChaseLeast, kChaseMost);
}

void PlatformPlayer::Chase(Object& rival) {
  if (MovingTime > 0) {
    MovingTime -= Time::Delta();
    const Vec2 way = rival.Position() - Self().Position();
    if (Length(way) <= StrikeRange) {
      PathScript->SetEnabled(false);
      NextHitTimer = Random().Float(kCoolLeast, kCoolMost);
      Aim(way);
      Swing();
      // Zero makes the test below end the chase in this same step, just as running out of time
      // does.
      MovingTime = 0;
    }
  }
  if (MovingTime <= 0) {
    DropTarget();
    PathScript->SetEnabled(false);
  }
}

void PlatformPlayer::DropTarget() {
  Target = {};
  // Struck and OnRoundOver come here for human seats too, hence the test of PathScript.
  if (PathScript) PathScript->Stop();
}

void PlatformPlayer::OnFrame() {
  // Refs to rivals that are gone read as empty. Clearing them keeps Choose from picking one and
  // lets its test for an empty list tell the truth.
  if (IsAIPlayer) std::erase_if(Enemies, [](const Ref<Object>& rival) { return !rival; });
  PitWalker::OnFrame();
}

void PlatformPlayer::Arm() {
  const Vec2 tilt = StickTilt();
  if (tilt.x != 0 && tilt.y != 0) IsCanHit = true;
}

void PlatformPlayer::Swing() {
  IsHit = true;
  Hammer->BeginSwing();
  Look->Anim().Restart(FigureClips::kSwing);
  PlaySound("fx/swing", 0.45f, RandomLook().Float(0.95f, 1.1f));
  swing_ = CallAfter(kBlowTime, &PlatformPlayer::HitCol);
}

void PlatformPlayer::HitCol() {
  const Vec2 point = HitPoint();
  PlaySound(RandomLook().Pick({"platform/bounce1", "platform/bounce2", "platform/bounce3"}), 0.7f);
  Effects::Hit(point, 0.6f);
  Effects::Ring(point, 0.7f, kWhite.WithAlpha(0.8f), Order::kDecals);
  HammerHead->SetActive(true);
  swing_ = CallAfter(kHeadTime, &PlatformPlayer::HitColliderOff);
}

void PlatformPlayer::HitColliderOff() {
  HammerHead->SetActive(false);
  swing_ = CallAfter(kRecoverTime, &PlatformPlayer::IsHitOff);
}

void PlatformPlayer::CancelSwing() {
  swing_.Cancel();
  // A cancel that falls between HitCol and HitColliderOff would otherwise leave the head switched
  // on.
  HammerHead->SetActive(false);
  IsHit = false;
}

void PlatformPlayer::OnTriggerEnter(const Contact& contact) {
  // Only another's hammer head on this body dazes it, not one head meeting another.
  if (contact.other->HasTag(PlatformTags::kRocket) && &contact.ownCollider->Self() == &Self()) return Struck();
  PitWalker::OnTriggerEnter(contact);
}

void PlatformPlayer::Struck() {
  // One daze at a time, however many blows land in a step, and none once the round is over.
  if (IsDown() || !Stun(kDizzyTime)) return;
  // After a daze a human must walk again before letting go swings.
  IsCanHit = false;
  DropTarget();
  if (IsAIPlayer) {
    PathScript->SetEnabled(false);
    if (DizzyCounter) DizzyCounter->GetDizzy();
  }
  Effects::Hit(Self().Position() + Vec2(0, 1.1f), 0.8f);
  PlaySound("platform/bounce1", 1, 0.8f);
  ShakeCamera(0.12f);
  CallAfter(kDizzyTime, &PlatformPlayer::MoveOn);
}

void PlatformPlayer::MoveOn() {
  // A seat that is falling keeps shrinking into its pit.
  if (!IsDown()) Self().SetScale(resting_scale_);
}

void PlatformPlayer::OnRoundOver(bool won) {
  PitWalker::OnRoundOver(won);
  CancelSwing();
  DropTarget();
  // OnLateFrame hands this to the hammer from now on, so it shows how the round ended.
  ending_ = won ? HeldHammer::Mood::Won : HeldHammer::Mood::Lost;
}

void PlatformPlayer::OnLateFrame() { Hammer->Follow(Heading(), HitPoint(), IsHit, ending_, IsStunned()); }

}  // namespace tumbrelin
