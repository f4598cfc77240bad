#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class NinjaScript;

/// A blow counts for a part only this long after the last contact that it counted, whatever that was with. A limb,
/// blade or shuriken that stays pressed on a part it can hurt hurts it again once a guard has passed: two ninjas
/// locked together would otherwise touch nothing new, and their round could never end.
inline constexpr float kDamageGuard = 0.5f;  // seconds

/// A part of a ninja that blows hurt: its head or its torso. Limbs ("Finish2") hurt a head, swords ("Finish3") and
/// shurikens ("Hazard") hurt both.
class PartScript : public Component {
 public:
  bool IsTorso = false;

 private:
  void OnCreated() override;
  void OnFrame() override { DamageTimer += Time::Delta(); }
  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;

  Ref<NinjaScript> Ninja;  ///< The one it belongs to.
  float DamageTimer = 0;   // seconds
};

/// An arm, a leg or the sword of a ninja: limbs are hurt by swords and shurikens, and a sword clashes with them.
class WooshScript : public Component {
 public:
  bool IsSword = false;
  bool IsGame2 = false;  ///< It feels nothing.

 private:
  void OnCreated() override;
  void OnFrame() override { DamageTimer += Time::Delta(); }
  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;

  Ref<NinjaScript> Ninja;  ///< The one it belongs to.
  float DamageTimer = 0;   // seconds
};

}  // namespace tumbrelin
