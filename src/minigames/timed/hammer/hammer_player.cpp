#include "minigames/timed/hammer/hammer_player.h"

#include "core/minigame/game_camera.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/hammer/hammer_tags.h"

namespace tumbrelin {
namespace {

constexpr float kBotPaceLeast = 0.7f, kBotPaceMost = 0.8f;  // of `MoveSpeed`

// The picture. Angles are in degrees from the side that the figure faces; 90 is straight up.
constexpr float kHammerLength = 0.8f;  // units, from the grip to the middle of the head
constexpr float kHandlePicture = 86 / kPixelsPerUnit;
constexpr float kCarried = 72, kRaised = 128, kDrooping = -25, kTriumph = 88, kDragged = -78;
constexpr float kSettleRate = 14;       ///< The part of the way to a new pose that is closed in a second.
constexpr float kIntoTheField = 0.45f;  ///< The least upward part of a heading whose blow lands behind the figure.
// Seconds into the swing: raised by the first, down by the blow, held, and back by the last.
constexpr float kRaisedAt = 0.24f, kHeldUntil = 0.55f, kBackAt = 0.8f;

float Blend(float from, float to, float part, Ease ease) { return from + (to - from) * Eased(ease, part); }

}  // namespace

void HammerPlayer::OnStep() {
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

void HammerPlayer::OnFrame() {
  swing_time_ += Time::Delta();
  Walker::OnFrame();
}

void HammerPlayer::Swing() {
  IsHit = true;
  swing_time_ = 0;
  Look->Anim().Restart(FigureClips::kSwing);
  PlaySound("fx/swing", 0.45f, RandomLook().Float(0.95f, 1.1f));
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
  if (!Stun(kStunTime)) return;
  // A dizzy player's blow does not land.
  swing_.Cancel();
  HammerHead->SetActive(false);
  IsHit = IsCanHit = false;
  ClickTimer = 0;
  Effects::Hit(Self().Position() + Vec2(0, 1.1f), 0.8f);
  PlaySound("hammer/bonk1", 1, 0.8f);
  ShakeCamera(0.12f);
}

void HammerPlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  ending_ = won ? 1 : -1;
}

void HammerPlayer::OnLateFrame() {
  // Before the figure does it itself, so that the hand is on the right side this frame.
  Look->Look(Heading());
  PoseHammer();
}

void HammerPlayer::PoseHammer() {
  const float facing = Look->Joint("Facing").Scale().x < 0 ? -1.f : 1.f;
  const Vec2 mirror{facing, 1};
  const Vec2 grip = Look->Joint(Rig::kHand).Position() - Self().Position();
  const Vec2 strike = (HitPoint() - Self().Position() - grip) * mirror;
  const float strikeAngle = AngleOf(strike), strikeLength = Length(strike);

  float angle = ending_ > 0 ? kTriumph : ending_ < 0 ? kDragged : IsStunned() ? kDrooping : kCarried;
  float length = kHammerLength;
  if (IsHit) {
    const float t = swing_time_;
    if (t < kRaisedAt) {
      angle = Blend(kCarried, kRaised, t / kRaisedAt, Ease::OutQuad);
    } else if (t < kBlowTime) {
      const float part = (t - kRaisedAt) / (kBlowTime - kRaisedAt);
      angle = Blend(kRaised, strikeAngle, part, Ease::InQuad);
      length = Blend(kHammerLength, strikeLength, part, Ease::InQuad);
    } else if (t < kHeldUntil) {
      angle = strikeAngle;
      length = strikeLength;
    } else {
      const float part = std::min((t - kHeldUntil) / (kBackAt - kHeldUntil), 1.f);
      angle = Blend(strikeAngle, kCarried, part, Ease::InOutSine);
      length = Blend(strikeLength, kHammerLength, part, Ease::InOutSine);
    }
    pose_angle_ = angle;
    pose_length_ = length;
  } else {
    const float part = std::min(kSettleRate * Time::Delta(), 1.f);
    pose_angle_ += (angle - pose_angle_) * part;
    pose_length_ += (length - pose_length_) * part;
  }

  // A blow into the field lands behind the figure, which would otherwise wear the head on its chest.
  const bool behind = IsHit && Heading().y > kIntoTheField;
  if (behind != hammer_behind_) Hammer->SetSiblingIndex(std::exchange(hammer_behind_, behind) ? -1 : 0);

  const Vec2 shaft = Direction(pose_angle_) * pose_length_ * mirror;
  const float turn = AngleOf(shaft);
  Hammer->At("Handle").SetLocalPosition(grip).SetLocalRotation(turn).SetScale({pose_length_ / kHandlePicture, 1});
  Hammer->At("Head").SetLocalPosition(grip + shaft).SetLocalRotation(turn);
}

}  // namespace tumbrelin
