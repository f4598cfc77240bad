/*
 * Lays a key at a random spot of one side and lights the lava around it. The side's old lava goes
 * out first, so only the patches of the newest key's spot burn. Both sides share Spawn and differ
 * in their points, patches and key name.
 */
#include "minigames/timed/prison/key_spawner_script.h"

#include "minigames/kit/effects.h"
#include "minigames/timed/prison/prison_tags.h"

namespace tumbrelin {
namespace {

/// The patches that guard each spot.
std::vector<int> HazardsAt(int spot) {
  switch (spot) {
    case 0:
      return {0};
    case 1:
      return {1, 2};
    case 2:
      return {3};
    case 3:
      return {4, 5};
    default:
      return {};
  }
}

}  // namespace

void KeySpawnerScript::Firstspawn(bool left, bool right, bool sound) {
  if (left) LeftSpawn();
  if (right) RightSpawn();
  if (sound) PlaySound();
}

void KeySpawnerScript::PlaySound() { tumbrelin::PlaySound(LaserSound, 0.7f); }

void KeySpawnerScript::Spawn(const std::vector<Vec2>& points, const std::vector<Ref<PrisonHazardScript>>& hazards,
                             Side side) {
  for (const Ref<PrisonHazardScript>& hazard : hazards) hazard->DeactivateHazard();
  const int spot = Random().Int(0, static_cast<int>(points.size()) - 1);
  const Vec2 at = points[spot];
  // The name records the side: PrisonPlayer copies it on pick-up and reads it in DropKey to choose
  // which side gets the next key.
  Object& key = Scene::Current().Add(std::string(side == kLeft ? PrisonTags::kLeftKey : PrisonTags::kRightKey), at);
  key.SetRotation(Self().Rotation());
  KeyTemplate(key);
  Effects::Ring(at, 0.8f, Color::Hex(0xffd23f));
  Effects::Sparkle(at, Color::Hex(0xffd23f));
  // Spot 1 lights patches 1 and 2; a number beyond the side's list is skipped.
  for (int hazard : HazardsAt(spot)) {
    if (hazard < static_cast<int>(hazards.size())) hazards[hazard]->ActivateHazard();
  }
}

}  // namespace tumbrelin
