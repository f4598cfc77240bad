/*
 * Slides a box at a constant speed until the round ends or it reaches the finish, where it is
 * switched off rather than destroyed.
 */
#include "minigames/timed/dino/dino_box_script.h"

#include "core/minigame/object_poller.h"
#include "minigames/timed/dino/dino_tags.h"

namespace tumbrelin {

void DinoBoxScript::OnEnabled() {
  rb = Self().Require<Body>();
  controller_ = RoundController::Current();
  // Undoes the freeze from OnStep, which a box enabled again would otherwise keep.
  rb->SetFreezePosition(false);
  Self().SetRotation(Random().Chance(0.5f) ? 0 : 90);
}

void DinoBoxScript::OnStep() {
  if (controller_->IsGameOver()) {
    rb->Halt();
    rb->SetFreezePosition(true);
    return;
  }
  // Set afresh in every step, so that nothing a box meets slows it.
  rb->SetVelocity({-Speed, 0});
}

void DinoBoxScript::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(DinoTags::kFinish)) return;
  ObjectPoller::Instance().SpawnFromPool(DinoTags::kBoxSmoke, Self().Position(), Self().Rotation());
  Self().SetActive(false);
}

}  // namespace tumbrelin
