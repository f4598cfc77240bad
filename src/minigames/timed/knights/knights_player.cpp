#include "minigames/timed/knights/knights_player.h"

#include "core/minigame/game_camera.h"
#include "core/minigame/object_poller.h"
#include "core/session/achievement_gate.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/knights/ballon_script.h"
#include "minigames/timed/knights/ballons_controller.h"
#include "minigames/timed/knights/knights_game_controller.h"
#include "minigames/timed/knights/knights_tags.h"
#include "minigames/timed/knights/knights_text.h"

namespace tumbrelin {
namespace {

// The picture of the lance: how far short of the trigger its tip rests, and how far past it the thrust takes it.
constexpr float kCouched = -0.1f, kLunge = 0.25f;  // units
constexpr float kLanceSettle = 18;  ///< The part of the way to its new reach that the tip closes in a second.
constexpr float kShaftPicture = 120 / kPixelsPerUnit;  ///< From the grip to the tip, as drawn.
constexpr float kIntoTheField = 0.3f;  ///< The least upward part of a heading whose lance is drawn behind the figure.

KnightsGameController& Controller() { return RoundController::Current<KnightsGameController>(); }

}  // namespace

void KnightsPlayer::OnCreated() {
  Walker::OnCreated();
  if (IsAIPlayer) {
    NeedTimer = Random().Float(kFirstWaitLeast, kFirstWaitMost);
    TurnRate = BotTurnRate;
  }
  Balloons = Camera::Main()->Self().Require<BallonsController>();
  hand_ = Look->Joint(Rig::kHand);
  shaft_ = Lance->At("Shaft");
  body_ = Self().Require<Body>();
  MyCol->SetEnabled(false);
  tip_reach_ = MyCol->Self().LocalPosition().x - kCouched;
}

void KnightsPlayer::Think() {
  Object* target = Target();
  Puck = target;
  if (!target) return Roam();
  if (MoveTimer < NeedTimer) {
    MoveTimer += Time::Delta();
    return Roam();
  }
  if (IsJump || Distance(MyCol->Self().Position(), target->Position()) <= kStrikeRange) {
    IsJump = true;
    return KnightsHit();
  }
  const float a = MoveSpeed * Random().Float(kBotPaceLeast, kBotPaceMost);
  const float b = MoveSpeed * Random().Float(kBotPaceLeast, kBotPaceMost);
  targetPosition = target->Position();
  WalkTo(targetPosition, Random().Float(std::min(a, b), std::max(a, b)));
}

void KnightsPlayer::KnightsHit() {
  MyCol->SetEnabled(true);
  IsHit = true;
  HitTime = 0;
  PlaySound(RandomLook().Pick({"knights/thrust1", "knights/thrust2"}), 0.7f, RandomLook().Float(0.95f, 1.1f));
  body_->AddForce(Heading() * (IsAIPlayer ? kBotPush : kHumanPush));
  Look->Anim().Restart(KnightsTags::kHit);
  Effects::Dust(Look->Self().Position(), DustColor);
  CallAfter(kThrustTime, &KnightsPlayer::ThrustOver);
}

void KnightsPlayer::ThrustOver() {
  MyCol->SetEnabled(false);
  IsHit = false;
  if (!IsAIPlayer) return;
  MoveTimer = 0;
  NeedTimer = static_cast<float>(Random().Int(1, kWaitAfterThrustMost));
  IsJump = false;
}

void KnightsPlayer::OnTriggerEnter(const Contact& contact) {
  // Only what the lance meets counts, and nothing once the round is over.
  if (IsStunned() || !IsMove || !IsHit || contact.ownCollider != &*MyCol) return;
  Object& other = *contact.other;
  if (other.HasTag(KnightsTags::kBox)) {
    Pop(other);
  } else if (other.HasTag(kPlayerTag)) {
    KnightsPlayer* knight = other.Get<KnightsPlayer>();
    if (!knight || knight == this) return;
    PlaySound(RandomLook().Pick({"knights/clang1", "knights/clang2"}), 0.8f);
    Effects::Hit(knight->Self().Position() + Vec2(0, LanceHeight), 0.7f);
    knight->ActivateDizzy();
    MyCol->SetEnabled(false);
    IsHit = false;
  }
}

void KnightsPlayer::Pop(Object& balloon) {
  const Vec2 place = balloon.Position();
  PlaySound(RandomLook().Pick({"knights/pop1", "knights/pop2", "knights/pop3"}), 0.6f, RandomLook().Float(0.9f, 1.15f));
  ObjectPoller::Instance().SpawnFromPool(KnightsTags::kSmoke, place, balloon.Rotation());
  Effects::Shards(place + Vec2(0, LanceHeight), {balloon.Require<BallonScript>().MySprite->Paint, kWhite});
  const std::string name = balloon.Name();
  balloon.SetLayer(KnightsTags::kPoppedLayer).SetActive(false);

  if (name == KnightsTags::kBonusName) {
    Balloons->PlayerNum = Owner;
    Balloons->SetBonus();
  } else {
    Balloons->RespawnObject = balloon;
    Balloons->SpawnBalloons();
    const bool own = name == Self().Name();
    if (Object* text = ObjectPoller::Instance().SpawnFromPool(KnightsTags::kText, Self().Position())) {
      text->Require<KnightsText>().Show(own ? "+1" : "-1", Owner);
    }
    Controller().AddScore(Owner, own ? 1 : -1);
    PlaySound(own ? "round/score" : "knights/boo", 0.45f);
    if (own && IsSoloHuman() && Achievements::IsOpenToSolo(KnightsGameController::kAchievement) &&
        ++KnightCount >= KnightsGameController::kAchievementPops) {
      Achievements::UnlockSolo(KnightsGameController::kAchievement);
    }
  }
  MyCol->SetEnabled(false);
  IsHit = false;
}

void KnightsPlayer::ActivateDizzy() {
  if (!Stun(kStunTime)) return;
  MyCol->SetEnabled(false);
  IsHit = false;
  body_->Halt();
  ShakeCamera(0.1f);
  CallAfter(kStunTime, &KnightsPlayer::DizzyOver);
}

void KnightsPlayer::DizzyOver() {
  if (!IsAIPlayer) return;
  MoveTimer = 0;
  NeedTimer = static_cast<float>(Random().Int(1, kWaitAfterStunMost));
  IsJump = false;
}

void KnightsPlayer::OnContactEnter(const Contact& contact) {
  if (IsStunned() || !IsMove) return;
  if (contact.other->HasTag(KnightsTags::kBox) && !IsHit) {
    PlaySound(RandomLook().Pick({"knights/squeak1", "knights/squeak2"}), 0.2f, RandomLook().Float(0.9f, 1.2f));
  } else if (contact.other->HasTag(KnightsTags::kTrack1) && IsHit) {
    PlaySound(RandomLook().Pick({"knights/clang1", "knights/clang2"}), 0.8f, 0.8f);
  }
}

void KnightsPlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  // Whatever the lunge had left stops with the round.
  body_->Halt();
  MyCol->SetEnabled(false);
  IsHit = false;
}

void KnightsPlayer::OnLateFrame() {
  // Before the figure does it itself, so that the hand is on the right side this frame.
  Look->Look(Heading());
  PoseLance();
}

// The tip goes where the lance's trigger is, lifted to the height at which the balloons float, so that a balloon
// pops exactly where it is seen to be struck.
void KnightsPlayer::PoseLance() {
  const float reach = MyCol->Self().LocalPosition().x + (IsHit ? kLunge : -kCouched);
  tip_reach_ += (reach - tip_reach_) * std::min(kLanceSettle * Time::Delta(), 1.f);
  const Vec2 grip = hand_->Position();
  const Vec2 tip = Self().Position() + Heading() * tip_reach_ + Vec2(0, LanceHeight);
  const Vec2 shaft = tip - grip;
  Lance->SetPosition(grip);
  shaft_->SetLocalRotation(AngleOf(shaft)).SetScale({Length(shaft) / kShaftPicture, 1});

  const bool behind = Heading().y > kIntoTheField;
  if (behind != lance_behind_) Lance->SetSiblingIndex(std::exchange(lance_behind_, behind) ? -1 : 0);
}

}  // namespace tumbrelin
