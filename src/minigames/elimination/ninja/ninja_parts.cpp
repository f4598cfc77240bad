#include "minigames/elimination/ninja/ninja_parts.h"

#include "minigames/elimination/ninja/ninja_script.h"
#include "minigames/elimination/ninja/ninja_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

// Health taken.
constexpr float kShurikenOnPart = 20, kShurikenOnLimb = 15;
constexpr float kLimbOnHead = 7;
constexpr float kSwordBlow = 5;

constexpr float kStarSize = 0.7f, kClashSize = 0.4f;

/// Whether a contact is one that a receiver counts: its own collider's, and after the guard, which it restarts.
bool Counts(const Component& receiver, const Contact& contact, float& timer) {
  // The forearm's object also hears the sword that its body holds.
  if (&contact.ownCollider->Self() != &receiver.Self()) return false;
  if (timer < kDamageGuard) return false;
  timer = 0;
  return true;
}

/// Whether the other side is someone else's limb, sword or shuriken.
bool IsForeign(const Contact& contact, const NinjaScript& own) {
  const std::optional<Seat> owner = NinjaOwnerOf(*contact.other);
  return owner && *owner != own.Owner;
}

/// Whether the other side is of a kind that hurts a part: a shuriken, a sword, or a limb unless the part is a torso.
bool HurtsPart(const Contact& contact, bool isTorso) {
  return contact.other->HasTag(NinjaTags::kHazard) || contact.other->HasTag(NinjaTags::kFinish3) ||
         (contact.other->HasTag(NinjaTags::kFinish2) && !isTorso);
}

/// Whether the other side is of a kind that hurts a limb: a shuriken or a sword.
bool HurtsLimb(const Contact& contact) {
  return contact.other->HasTag(NinjaTags::kHazard) || contact.other->HasTag(NinjaTags::kFinish3);
}

}  // namespace

void PartScript::OnCreated() { Ninja = Self().GetInParents<NinjaScript>(); }

void PartScript::OnContactEnter(const Contact& contact) {
  if (!Counts(*this, contact, DamageTimer) || !Ninja || !IsForeign(contact, *Ninja)) return;
  if (contact.other->HasTag(NinjaTags::kHazard)) {
    Ninja->HazardhSound();
    Effects::Hit(Self().Position(), kStarSize);
    Ninja->AddDamage(kShurikenOnPart);
  } else if (contact.other->HasTag(NinjaTags::kFinish2) && !IsTorso) {
    Ninja->PunchSound();
    Effects::Hit(contact.point, kStarSize);
    Ninja->AddDamage(kLimbOnHead);
  } else if (contact.other->HasTag(NinjaTags::kFinish3)) {
    Ninja->PunchSound();
    Effects::Hit(contact.point, kStarSize);
    Ninja->AddDamage(kSwordBlow);
  }
}

void PartScript::OnContactStay(const Contact& contact) {
  // The tags first: whose it is takes a search up the tree.
  if (DamageTimer >= kDamageGuard && Ninja && HurtsPart(contact, IsTorso) && IsForeign(contact, *Ninja)) {
    OnContactEnter(contact);
  }
}

void WooshScript::OnCreated() { Ninja = Self().GetInParents<NinjaScript>(); }

void WooshScript::OnContactEnter(const Contact& contact) {
  if (IsGame2 || !Counts(*this, contact, DamageTimer) || !Ninja || !IsForeign(contact, *Ninja)) return;
  const bool shuriken = contact.other->HasTag(NinjaTags::kHazard), sword = contact.other->HasTag(NinjaTags::kFinish3);
  if (IsSword) {
    if (!shuriken && !sword) return;
    Ninja->SwordSound();
    Effects::Hit(contact.point, kStarSize);
  } else if (contact.other->HasTag(NinjaTags::kFinish2)) {
    Ninja->Woosh();
    Effects::Hit(contact.point, kClashSize);
  } else if (shuriken) {
    Ninja->HazardhSound();
    Effects::Hit(contact.point, kStarSize);
    Ninja->AddDamage(kShurikenOnLimb);
  } else if (sword) {
    Ninja->PunchSound();
    Effects::Hit(contact.point, kStarSize);
    Ninja->AddDamage(kSwordBlow);
  }
}

void WooshScript::OnContactStay(const Contact& contact) {
  if (!IsSword && DamageTimer >= kDamageGuard && Ninja && HurtsLimb(contact) && IsForeign(contact, *Ninja)) {
    OnContactEnter(contact);
  }
}

}  // namespace tumbrelin
