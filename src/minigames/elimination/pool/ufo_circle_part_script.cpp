/*
 * Answers a bumper's touches: players and ducks make its float sound, and spikes burst it while
 * the round is on.
 */
#include "minigames/elimination/pool/ufo_circle_part_script.h"

#include "minigames/elimination/pool/pool_player.h"
#include "minigames/elimination/pool/pool_tags.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {

void UFOcirclePartScript::OnContactEnter(const Contact& contact) {
  if (!Player || &contact.ownCollider->Self() != &Self()) return;
  if (contact.other->HasTag(kPlayerTag) || contact.other->HasTag(PoolTags::kBox)) Player->PlaySound();
  if (!contact.other->HasTag(PoolTags::kFinish) || !IsAlive || !RoundController::Current().IsStart()) return;
  // Cleared before the rest, so a second spike contact cannot burst the same bumper again.
  IsAlive = false;
  Player->SetHealth();
  Effects::Shards(Self().Position(), {kWhite, Color::Hex(0xffd35c)});
  PlaySound("pool/pop", 0.6f);
  Self().Destroy();
}

}  // namespace tumbrelin
