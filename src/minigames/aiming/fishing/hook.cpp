/*
 * Turns what the hook's trigger meets into calls on its rod: a jellyfish stings it, another seat's
 * boat resets its pose.
 */
#include "minigames/aiming/fishing/hook.h"

#include "core/session/achievement_gate.h"
#include "minigames/aiming/fishing/fishing_tags.h"

namespace tumbrelin {

void MyHookScript::OnTriggerEnter(const Contact& contact) {
  if (contact.ownCollider == &*Rod->HookCollider && contact.other->HasTag(FishingTags::kBox)) {
    if (Rod->IsJelly) return;
    Rod->SetJelly();
    Anim->Restart("HiJellyAnimation");
    // Short-circuiting counts stings only for the red seat's rod while the achievement is open;
    // the equality unlocks it at the fifth, not again at the sixth.
    if (Achievements::IsOpenToSolo(kAchievement) && Rod->Self().Name() == ObjectNameOf(Seat::Red) &&
        ++JellyHitCount == kStings) {
      Achievements::UnlockSolo(kAchievement);
    }
    return;
  }
  // Another seat's boat; its own boat is where the hook hangs.
  if (contact.otherBody && contact.otherBody->Self().HasTag(kPlayerTag) && &contact.otherBody->Self() != &Rod->Self()) {
    Rod->ResetPose();
  }
}

}  // namespace tumbrelin
