/*
 * Gives a box a random quarter turn and later removes it, at once or after a fuse, handing its
 * point back to the spawner.
 */
#include "minigames/elimination/rocket/box_script.h"

#include "minigames/elimination/rocket/rocket_tags.h"

namespace tumbrelin {

void BoxScript::OnStart() {
  RandomRotation = Random().Int(1, 4);
  constexpr float kTurns[] = {90, -90, 180, 0};
  Self().SetRotation(kTurns[RandomRotation - 1]);
}

void BoxScript::RemoveMushroom() {
  if (gone_) return;
  if (!IsTNT) return DestroyBox();
  lit_ = true;
  if (Anim) Anim->Restart(kFuseClip);
  PlaySound("rocket/fuse", 0.6f);
  CallAfter(kFuse, &BoxScript::DestroyBox);
}

void BoxScript::DestroyBox() {
  // A strike, a blast and a fuse can all end here; only the first may free the point.
  if (std::exchange(gone_, true)) return;
  if (Spawner) {
    Spawner->AddName = PointName;
    Spawner->AddPoint();
  }
  if (DestroyEffect) DestroyEffect(Self().Position());
  Self().Destroy();
}

void BoxScript::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(RocketTags::kFinish)) DestroyBox();
}

}  // namespace tumbrelin
