#include "minigames/timed/magnet/magnet_player.h"

#include "minigames/timed/magnet/magnet_tags.h"

namespace tumbrelin {
namespace {

constexpr float kHeldOut = 0.18f;  ///< Units from the hand to the magnet's middle.

}  // namespace

void MagnetPlayer::OnCreated() {
  Walker::OnCreated();
  NeedTime = Random().Float(kFirstChoiceLeast, kFirstChoiceMost);
  MagnetArea->SetActive(false);
  hand_ = Look->Joint(Rig::kHand);
  SetGlow(false);
}

void MagnetPlayer::OnPlayStarted() {
  MagnetArea->SetActive(true);
  if (!IsAIPlayer) return;
  MoveSpeed = Random().Float(kBotSpeedLeast, kBotSpeedMost);
  SetGlow(true);
}

void MagnetPlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  Self().Require<Body>().Halt();
  SetGlow(false);
}

void MagnetPlayer::OnFrame() {
  Walker::OnFrame();
  if (IsAIPlayer || !IsMove) return;
  const Vec2 tilt = StickTilt();
  if (tilt.x == 0 && tilt.y == 0) {
    // Letting go drops the piece: the area that held it goes.
    MagnetActiveTimer = 0;
    IsHaveBall = false;
    SetGlow(false);
    MagnetArea->SetActive(false);
  } else if (tilt.x != 0 && tilt.y != 0) {
    MagnetActiveTimer += Time::Delta();
    SetGlow(true);
    if (MagnetActiveTimer >= kMagnetDelay) MagnetArea->SetActive(true);
  }
}

void MagnetPlayer::Think() {
  if (!Puck) {
    WaitTimer += Time::Delta();
    if (WaitTimer >= NeedTime) Puck = Target();
  }
  if (Puck && Puck->Layer() == MagnetTags::kFreeLayer && !IsHaveBomb) {
    if (IsHaveBall) return HeadFor(HomeObject->Position(), kHomeTurn);
    return HeadFor(Puck->Position(), kChaseTurn);
  }
  // A chosen piece that someone has caught, or that has gone into a goal, is no longer worth going for.
  if (Puck && (Puck->Layer() != MagnetTags::kFreeLayer || Puck->Name() != MagnetTags::kBall)) {
    Puck = nullptr;
    return;
  }
  if (IsHaveBomb) return HeadFor(OtherHomes[RandomHome]->Position(), kChaseTurn);
  Roam();
}

void MagnetPlayer::HeadFor(Vec2 target, float turnRate) {
  targetPosition = target;
  TurnRate = turnRate;
  WalkTo(target, MoveSpeed);
}

void MagnetPlayer::RandomeHomeTransform() { RandomHome = Random().Int(0, static_cast<int>(OtherHomes.size()) - 1); }

void MagnetPlayer::ResetCollider() {
  if (!IsAIPlayer) return;
  MagnetArea->SetActive(false);
  CallAfter(kReload, &MagnetPlayer::Reloar);
}

void MagnetPlayer::Reloar() {
  if (IsMove) MagnetArea->SetActive(true);
}

void MagnetPlayer::SetGlow(bool on) {
  Glow->Emitting = on;
  Magnet->At("Glow").SetActive(on);
}

void MagnetPlayer::OnLateFrame() {
  // Before the figure does it itself, so that the hand is on the right side this frame.
  Look->Look(Heading());
  Magnet->SetPosition(hand_->Position() + Heading() * kHeldOut).SetRotation(AngleOf(Heading()));
}

}  // namespace tumbrelin
