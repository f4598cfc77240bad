/*
 * Builds the walking player that the dynamite and avalanche games share, with the stick in its
 * hand and the warning round its feet attached but hidden. BuildDesertWalker makes the player
 * through AddWalker first, because AddDynamite needs the hand joint of its figure. The countdown
 * hangs under the warning mark and so shows and hides with it.
 */
#include "minigames/elimination/desert/desert_walkers.h"

#include "minigames/elimination/desert/desert_game_controller.h"
#include "minigames/elimination/desert/desert_layers.h"
#include "minigames/elimination/desert/fuse_countdown.h"
#include "minigames/kit/arena.h"

namespace tumbrelin {
namespace {

constexpr Vec2 kOverHead{0, 2.05f};  ///< From the feet, in units.

}  // namespace

// The stick is returned active; hiding it is left to the caller, as BuildDesertWalker does.
Object& AddDynamite(Figure& figure) {
  Object& stick = figure.Joint(Rig::kHand).AddChild("Dynamite").SetLocalRotation(-90);
  stick.Sprite("desert/dynamite").SetScale(1.5f);
  // clang-format off
  stick.AddChild("Fuse", {0.05f, 0.42f}).SetOrder(Order::kEffects).With<Particles>(ParticleStyle{
      .picture = "fx/spark", .colors = {Color::Hex(0xffe27a), Color::Hex(0xff8a3d)}, .rate = 30, .life = {0.15f, 0.3f},
      .speed = {0.8f, 1.6f}, .direction = 90, .spread = 120, .size = {0.2f, 0.35f}, .endSize = 0.3f,
      .fadeOut = 0.5f, .additive = true});
  // clang-format on
  return stick;
}

DesertPlayer& BuildDesertWalker(Object& object, Seat seat, bool isSnowGame) {
  object.SetLayer(DesertLayers::kPlayers);
  DesertPlayer& player = AddWalker<DesertPlayer>(object, seat, 0.36f);
  player.IsSnowGame = isSnowGame;
  player.MoveSpeed = kDesertWalkSpeed;
  player.SightLayers = MaskOf(DesertLayers::kPlayers);
  player.Field = kWalkingField;
  player.BombPrefab = AddDynamite(*player.Look).SetActive(false);
  player.BombMark = object.AddChild("BombMark", {0, -0.25f}).SetUpright().SetOrder(Order::kShadows).SetActive(false);
  player.BombMark->Sprite("desert/danger");
  // The mark sits 0.25 below the player's origin, so 2.05 above the mark is 1.8 above that origin.
  // BombTimer is read afresh at each call.
  AddFuseCountdown(*player.BombMark, kOverHead,
                   [] { return RoundController::Current<DesertGameController>().BombTimer; });
  return player;
}

}  // namespace tumbrelin
