/*
 * Two flags drive the cycle: a touch hands the pie over and clears IsHavePie, ActivatePie sets
 * IsMove after the delay, and OnFrame slides the new pie in until it lands, when both flags swap
 * back.
 */
#include "minigames/aiming/pie/pie_spawner.h"

#include "minigames/aiming/pie/pie_player.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void PieSpawner::OnTriggerStay(const Contact& contact) {
  // IsHavePie stays false from the hand-over until the new pie lands, so touching the stand in
  // between gives nothing.
  if (!IsHavePie || !contact.other->HasTag(kPlayerTag)) return;
  PiePlayer* player = contact.other->GetInParents<PiePlayer>();
  if (!player || player->IsHaveBall) return;
  player->SetPie();
  IsHavePie = false;
  PiePrefab->SetActive(false).SetLocalPosition(SpawnPos);
  Col->SetEnabled(false);
  PieAnim->SetEnabled(false);
  WhiteSprite->Tint = WhiteSprite->Tint.WithAlpha(0);
  Effects::Poof(Self().Position() + TargetPos, kWhite, 0.6f);
  CallAfter(kRefillDelay, &PieSpawner::ActivatePie);
}

void PieSpawner::ActivatePie() {
  PiePrefab->SetActive(true);
  IsMove = true;
  Col->SetEnabled(true);
}

void PieSpawner::OnFrame() {
  if (!IsMove || IsHavePie) return;
  const Vec2 at = PiePrefab->LocalPosition();
  // The step is cut to the distance left, so the pie stops on TargetPos instead of overshooting.
  PiePrefab->SetLocalPosition(at + ClampLength(TargetPos - at, kSlideSpeed * Time::Delta()));
  if (Distance(PiePrefab->LocalPosition(), TargetPos) >= 0.00001f) return;
  IsMove = false;
  PieAnim->SetEnabled(true);
  IsHavePie = true;
  Col->SetEnabled(true);
  Tween::Value(*WhiteSprite, 0, 1, 0.3f,
               [this](float alpha) { WhiteSprite->Tint = WhiteSprite->Tint.WithAlpha(alpha); });
  PlaySound("pie/ready", 0.35f);
}

}  // namespace tumbrelin
