/*
 * Turns touches into calls: one part wakes its mummy when a trigger tagged kFinish reaches it, the
 * other hurts figures, and both strike boxes.
 */
#include "minigames/elimination/rocket/mummy_slip.h"

#include "minigames/elimination/rocket/box_script.h"
#include "minigames/elimination/rocket/rocket_player.h"
#include "minigames/elimination/rocket/rocket_tags.h"

namespace tumbrelin {
namespace {

void BreakBox(const Contact& contact) {
  if (!contact.other->HasTag(RocketTags::kButton)) return;
  // Calling RemoveMushroom rather than DestroyBox lets a TNT box burn its fuse first.
  if (auto* box = contact.other->GetInParents<BoxScript>()) box->RemoveMushroom();
}

}  // namespace

void MummySlip::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(RocketTags::kFinish)) ActivParent();
}

void MummySlip::OnContactEnter(const Contact& contact) { BreakBox(contact); }

void ActiveMummyScript::OnContactEnter(const Contact& contact) {
  // IsSpin holds back only the hurt; boxes are struck either way.
  if (IsSpin && contact.other->HasTag(kPlayerTag)) {
    if (auto* figure = SeatPlayer::Of<RocketPlayer>(contact)) figure->TakeDamage();
  }
  BreakBox(contact);
}

}  // namespace tumbrelin
