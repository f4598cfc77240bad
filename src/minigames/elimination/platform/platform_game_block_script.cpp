/*
 * Counts a block down and, at 0, takes it through warning, opening, closing and a new number by
 * three timers started together. Game over stops only the countdown, so an opening already begun
 * still finishes.
 */
#include "minigames/elimination/platform/platform_game_block_script.h"

#include "minigames/elimination/platform/platform_group_script.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void PlatformGameBlockScript::FirstNum() {
  MyNum = Random().Int(kFirstLeast, kFirstMost);
  ShowNum();
}

void PlatformGameBlockScript::NextNum() {
  if (IsGameOver) return;
  --MyNum;
  if (MyNum > 0) {
    ShowNum();
    if (DigitsObject->IsActive()) Tween::Punch(*DigitsObject, {0.25f, 0.25f}, 0.25f);
    return;
  }
  ChildObject->SetActive(true);
  Cracks->SetActive(true);
  DigitsObject->SetActive(false);
  // The new number is drawn now but shown only at 1.65 s. Ticks can come 1.5 s apart, so one may
  // lower it while hidden; starting from at least 2 leaves 1, and no second opening overlaps this
  // one.
  MyNum = Random().Int(kNextLeast, kNextMost);
  CallAfter(kOpenAt, &PlatformGameBlockScript::OpenTheDoor);
  CallAfter(kCloseAt, &PlatformGameBlockScript::ResetState);
  CallAfter(kShowAt, &PlatformGameBlockScript::ResetImg);
}

void PlatformGameBlockScript::ShowNum() {
  MySprite->SetPicture(numSprites[MyNum - 1]);
  MySprite->Tint = MyNum == 1 ? Tint1 : MyNum == 2 ? Tint2 : kWhite;
}

void PlatformGameBlockScript::OpenTheDoor() {
  PG->PlayOpenSound();
  ZeroAnim->Play("ZeroBlockAnimation");
  StepCol->SetActive(true);
  Effects::Dust(Self().Position(), kWhite.WithAlpha(0.7f));
}

void PlatformGameBlockScript::ResetState() {
  StepCol->SetActive(false);
  ChildObject->SetActive(false);
  Cracks->SetActive(false);
  ZeroAnim->Play("ZeroBlockClosingAnimation");
}

void PlatformGameBlockScript::ResetImg() {
  ShowNum();
  DigitsObject->SetActive(true);
}

}  // namespace tumbrelin
