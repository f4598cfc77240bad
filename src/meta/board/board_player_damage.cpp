/*
 * Turns what touches a piece into a knock-down, lost health or death. OnTriggerEnter sorts
 * contacts by tag, TakeHit lets a shield absorb them, and TakeDamage lowers Health and hands the
 * piece to Hits. While IsDamage is set, further contacts are ignored.
 */
#include "core/minigame/hit_controller.h"
#include "core/widgets/theme.h"
#include "meta/board/board_effects.h"
#include "meta/board/board_player.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kBlastDamage = 40, kMineDamage = 30, kMissileDamage = 20;
constexpr Vec2 kChest{0, 0.8f};  // where a blow is seen to land

}  // namespace

void BoardPlayer::OnTriggerEnter(const Contact& contact) {
  if (contact.ownCollider != MyCollider.Get() || IsDamage || IsTeleport) return;
  const Object& other = *contact.other;
  // A mine harms just the piece whose name it bears, a blast or a missile just the others.
  const bool isOwn = other.Name() == Self().Name();
  if (other.HasTag(Harm::kBlast) && !isOwn) TakeHit(kBlastDamage);
  if (other.HasTag(Harm::kMine) && isOwn) TakeHit(kMineDamage);
  if (other.HasTag(Harm::kMissile) && !isOwn) TakeHit(kMissileDamage);
  if (!other.HasTag(Harm::kPunch)) return;

  Effects::Hit(Self().Position() + kChest);
  if (IsShield) return PlaySound("fx/boing");
  IsDamage = true;
  Hits->StickmanHitMoney();
}

void BoardPlayer::TakeHit(float damage) {
  constexpr float kShieldHolds = 0.5f;  // seconds
  Effects::Hit(Self().Position() + kChest);
  if (!IsShield) return TakeDamage(damage);
  // The shield stays up for half a second more, so other hits in that time meet it too.
  CallAfter(kShieldHolds, &BoardPlayer::DeactivateShield);
}

void BoardPlayer::TakeDamage(float damage) {
  IsDamage = true;
  Health = std::max(Health - damage, 0.f);
  Effects::RisingText(Self().Position() + Vec2(0, 2), fmt::format("-{:.0f}", damage), Theme::kRed);
  if (Health > 0) return Hits->StickmanHitMoney();

  // clang-format off
  SpawnParticles({.picture = "effects/ghost", .burst = 1, .life = {2}, .speed = {1.3f}, .spread = 0, .size = {2.4f}},
                 Self().Position() + kChest, 0, Order::kLabels);
  // clang-format on
  PlaySound("board/knell");
  Hits->MoveToCemetery();
}

void BoardPlayer::RestoreHealth() {
  Health = kFullHealth;
  // Keys above the starting 30 are lost: 72 become 30, while 12 stay 12.
  KeysCount = std::min(KeysCount, kStartKeys);
}

}  // namespace tumbrelin
