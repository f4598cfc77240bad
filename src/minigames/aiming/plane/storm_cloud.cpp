/*
 * Marks a hit with a puff, a sound and a brief flash, without touching the bullet itself.
 */
#include "minigames/aiming/plane/storm_cloud.h"

#include "minigames/kit/effects.h"

namespace tumbrelin {

void StormCloud::Swallow(Vec2 at) {
  constexpr float kLit = 0.08f;  // seconds
  Effects::Poof(at, Color::Hex(0xc9c3e6), 0.35f);
  PlaySound("plane/fizzle", 0.25f, RandomLook().Float(0.85f, 1.15f));
  Flash->SetActive(true);
  // Captures `this`, so `Flash` is read when the delay ends.
  CallAfter(kLit, [this] { Flash->SetActive(false); });
}

}  // namespace tumbrelin
