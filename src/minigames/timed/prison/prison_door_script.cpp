/*
 * Counts delivered keys into the door's slots and swaps the solid door for its light when the last
 * slot fills. KeyIndex is both the count and the next free slot.
 */
#include "minigames/timed/prison/prison_door_script.h"

#include "minigames/kit/effects.h"

namespace tumbrelin {

void PrisonDoorScript::AddKeyPoints() {
  constexpr float kPop = 0.3f;  // seconds
  // Keeps KeyIndex inside Keys once both slots are full.
  if (IsOpen()) return;
  Object& slot = *Keys[KeyIndex];
  slot.SetActive(true).SetScale(1.8f);
  Tween::Scale(slot, 1, kPop).Eased(Ease::OutBack);
  Effects::Sparkle(slot.Position(), Color::Hex(0xffd23f));
  PlaySound("prison/slot", 0.8f);
  if (++KeyIndex == kKeysToOpen) OpenDoor();
}

void PrisonDoorScript::OpenDoor() {
  PlaySound("prison/door", 0.9f);
  const Vec2 at = WoodDoor->Position();
  WoodDoor->SetActive(false);
  DoorLight->SetActive(true);
  Effects::Poof(at, Color::Hex(0xc98a4b), 0.9f);
  Effects::Ring(at, 1.2f, Color::Hex(0xfff3a0));
}

}  // namespace tumbrelin
