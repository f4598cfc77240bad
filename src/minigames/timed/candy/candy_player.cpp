/*
 * Steers a candy bot and knocks a figure down when a blast touches it. CandyScript::Touch() sets
 * lookTimer back to zero, which is what makes a bot dawdle after each candy.
 */
#include "minigames/timed/candy/candy_player.h"

#include "core/minigame/game_camera.h"
#include "economy/customization/worn_effect.h"
#include "minigames/timed/candy/candy_tags.h"

namespace tumbrelin {

void CandyPlayer::OnCreated() {
  // Before the base class's OnCreated(), so that it already finds the bot's speed.
  if (IsAIPlayer) MoveSpeed = BotMoveSpeed;
  Walker::OnCreated();
}

void CandyPlayer::Think() {
  const Object* candy = Target();
  if (!candy) {
    lookTimer = 0;
    return Roam();
  }
  lookTimer += Time::Delta();
  // At a MoveSpeed of 4.6 this gives 2.3 units a second, then 3.45 to 4.14, drawn anew on each
  // call.
  const float pace = lookTimer < kDawdle ? kDawdlePace : Random().Float(kLeastPace, kMostPace);
  WalkTo(candy->Position(), pace * MoveSpeed);
}

void CandyPlayer::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(CandyTags::kFinish) || !IsMove) return;
  if (auto* effect = Self().GetInChildren<PlayerParticlesEffect>()) effect->DeactivateParticle();
  ShakeCamera(0.25f);
  Knocks->StickmanHitMoney();
}

}  // namespace tumbrelin
