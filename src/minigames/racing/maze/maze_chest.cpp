/*
 * Opens the chest once, with the lid thrown back and the gold and glow shown, and separately plays
 * the coin burst that greets a figure at the treasure.
 */
#include "minigames/racing/maze/maze_chest.h"

#include "core/minigame/game_camera.h"
#include "core/widgets/theme.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void MazeChest::Open() {
  // Later arrivals stop here. The lid's move is relative to where it is now, so a second run would
  // push it further off.
  if (std::exchange(open_, true)) return;
  PlaySound("maze/chest");
  // Thrown back on its hinge, behind the gold.
  Tween::Move(*Lid, Lid->LocalPosition() + Vec2(-0.12f, 0.3f), 0.3f).Eased(Ease::OutBack);
  Tween::Rotate(*Lid, 24, 0.3f).Eased(Ease::OutBack);
  // The negative height turns the lid upside down.
  Tween::Scale(*Lid, {1, -0.8f}, 0.3f).Eased(Ease::OutBack);
  Gold->SetActive(true);
  Tween::Punch(*Gold, 0.3f, 0.4f);
  Glow->SetActive(true);
  Tween::Punch(Self(), {0.25f, -0.2f}, 0.4f);
  Effects::Hit(Self().Position() + Vec2(0, 0.4f), 1.3f);
  ShakeCamera(0.12f);
}

// Static, so it uses nothing of the chest's state and works whether or not the chest is open.
void MazeChest::ArrivalEffect(Vec2 position, Color seat) {
  // clang-format off
  SpawnParticles({.picture = "maze/coin", .burst = 14, .life = {0.6f, 0.9f}, .speed = {3, 5.5f}, .direction = 90,
                  .spread = 100, .radius = 0.1f, .size = {0.6f, 0.9f}, .rotation = {0, 360}, .spin = {-300, 300},
                  .gravity = {0, -11}, .fadeOut = 0.25f},
                 position + Vec2(0, 0.4f), 0, Order::kEffects);
  // clang-format on
  Effects::Sparkle(position + Vec2(0, 0.5f), Theme::kGold);
  Effects::Ring(position, 1.1f, seat);
  PlaySound("maze/coins", 0.8f);
}

}  // namespace tumbrelin
