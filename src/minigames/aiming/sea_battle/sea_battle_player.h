#pragma once

#include <array>

#include "core/minigame/bots/game_object_sens.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// A seat's slingshot cannon on the shore. Its sling is loaded, then drawn, then released, and loads again a while
/// after each shot. A human draws by pushing the stick, which turns the cannon to face away from it, and shoots by
/// letting go; a bot turns to the nearest ship it sees, draws once the first ship on its line is within reach and
/// shoots once it is near, but holds its shot at a ship still in the harbour's mouth. The ball flies along the
/// cannon's heading, as far as the aim line shows.
class SeaBattlePlayer : public SeatPlayer {
 public:
  static constexpr float kReloadTime = 2;                           // seconds from a shot
  static constexpr float kHumanTurnRate = 10, kBotTurnRate = 4.1f;  ///< The part of the angle closed in a second.
  static constexpr float kDrawReach = 7.5f, kShootReach = 5.5f;     // units to the first ship on a bot's line

  std::string BolletName;  ///< The name of every ball it fires: the name of its own colour's ships.
  Builder CannonBall;
  Ref<Object> Balltransform;  ///< The muzzle.
  Ref<Object> FakeBall;       ///< The ball in the sling while it is loaded.
  Ref<Object> Pouch;          ///< Where the ropes meet, pulled back while the sling is drawn.
  float PouchRest = 0;        ///< Units ahead of the pivot, of the pouch at rest.
  float PouchPull = 0;        ///< Units that a full draw pulls it back.
  Ref<Animator> Anim;
  Ref<Shapes> Ropes;  ///< Drawn in the cannon's own space.
  /// The ropes' ends: [0] and [2] the left rope's, on the frame and on the pouch; [1] and [3] the right rope's.
  std::array<Ref<Object>, 4> LineTransforms;
  Color RopeColor;
  Ref<GameObjectSens> CheckTarget;  ///< A bot's eye for ships.
  Vec2 Harbour{0};                  ///< Where the ships put out.
  float HarbourMouth = 0;           ///< Units from `Harbour` within which a bot lets a ship be.

  bool IsReady = false;  ///< Loaded: a ball may be drawn.
  bool isFire = false;   ///< Drawn.
  bool isShoot = true;   ///< Released: no ball waits in the drawn sling.
  float ReloadTimer = 0;
  Ref<Object> Puck;  ///< The ship a bot is turning to.

 private:
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnRoundOver(bool won) override;

  void Draw(std::string_view clip);
  void Shoot(std::string_view clip);
  void BotStep();
  void ShowPull(float pull);

  float pull_ = 0;
};

}  // namespace tumbrelin
