/*
 * Drives one contestant from press to strike. A human's press or a bot's elapsed delay ends in
 * Punch(), which only starts the arm's animation; the outcome is settled later, when the hand's
 * collider meets a button in OnTriggerEnter(). There the controller's PressButton flag, true while
 * the buttons are closed, picks between claiming the prize and a dizzy spell. A pending `dizzy_`
 * timer or `round_over_` blocks further punches.
 */
#include "minigames/timed/box/box_player.h"

#include "core/figure/figure_clips.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/box/box_game_controller.h"
#include "minigames/timed/box/box_tags.h"

namespace tumbrelin {
namespace {

const std::string kHandAnimation = "HandAnimation";

}  // namespace

void Boxplayer::OnCreated() { RandomCount = Random().Float(AiLeast, AiFirstMost); }

void Boxplayer::PressButton() {
  if (!IsAIPlayer) Punch();
}

void Boxplayer::AiButton() {
  Punch();
  AiRandom = false;
}

void Boxplayer::Punch() {
  if (!CanAct() || Timer_ < kLeastGap) return;
  Look->Anim().Restart(kHandAnimation);
  PlaySound(RandomLook().Pick({"fx/kick1", "fx/kick2"}), 0.5f, RandomLook().Float(0.95f, 1.08f));
  // Waits of 0.4, 0.6 and 0.5 open seconds count 1, 2, 3, while a wait of 1.2 sets the count to 0,
  // not 1. At three it stays put until MoveOn() clears it, so a further punch before the buttons
  // open cannot wipe out the coming dizziness.
  if (PunchCount_ < kQuickPunches) PunchCount_ = WaitTimer <= kQuickGap ? PunchCount_ + 1 : 0;
  WaitTimer = 0;
  Timer_ = 0;
}

void Boxplayer::OnFrame() {
  if (CanAct()) Timer_ += Time::Delta();
  const bool open = !Controller->PressButton;
  if (open && CanAct()) {
    if (IsAIPlayer && !AiRandom) {
      // Drawn once after each punch, on the first open frame; AiTimer keeps what it has already
      // counted.
      RandomCount = Random().Float(AiLeast, AiMost);
      AiRandom = true;
    }
    WaitTimer += Time::Delta();
    if (PunchCount_ >= kQuickPunches) return GetDizzy();
  }
  // A bot waits for the opening, unless its delay is a long one, which runs on through the spin.
  if (!IsAIPlayer || !CanAct() || (!open && RandomCount <= AiRestless)) return;
  AiTimer += Time::Delta();
  if (AiTimer < RandomCount) return;
  AiButton();
  AiTimer = 0;
}

void Boxplayer::OnTriggerEnter(const Contact& contact) {
  if (contact.ownCollider != HandCollider.Get() || !contact.other->HasTag(BoxTags::kButton)) return;
  if (round_over_) return;
  if (Controller->PressButton) {
    GetDizzy();
  } else {
    Controller->PressCount = Owner;
    Controller->BoxButton();
    PlaySound(RandomLook().Pick({"box/button1", "box/button2"}), 0.7f);
    // One strike a punch, however the hand wobbles on the button.
    HandCollider->SetEnabled(false);
    CallAfter(HandBack, [this] { HandCollider->SetEnabled(true); });
    Controller->PlayAnimation();
  }
  StrikeButton();
}

void Boxplayer::StrikeButton() {
  ButtonObject->SetLocalPosition(Transform2);
  Effects::Ring(ButtonObject->Position(), 0.55f, kWhite.WithAlpha(0.8f), Order::kDecals);
  CallAfter(ButtonBack, [this] { ButtonObject->SetLocalPosition(Transform1); });
}

void Boxplayer::GetDizzy() {
  if (IsDizzy() || round_over_) return;
  Dizzy->SetActive(true);
  Look->Anim().Play(FigureClips::kDizzy);
  PlaySound("fx/dizzy", 0.7f);
  dizzy_ = CallAfter(DizzyTime, &Boxplayer::MoveOn);
}

void Boxplayer::MoveOn() {
  PunchCount_ = 0;
  Dizzy->SetActive(false);
  Look->Anim().Play(FigureClips::kIdle);
}

void Boxplayer::OnRoundOver(bool won) {
  round_over_ = true;
  // Without this, a dizzy spell still running would end in MoveOn() and put the idle clip over the
  // cheer or sulk.
  dizzy_.Cancel();
  Dizzy->SetActive(false);
  Look->Anim().Play(won ? FigureClips::kCheer : FigureClips::kSulk);
}

}  // namespace tumbrelin
