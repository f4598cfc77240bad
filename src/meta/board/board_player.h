#pragma once

#include "meta/board/board_rules.h"
#include "meta/board/board_tiles.h"
#include "meta/board/piece_look.h"
#include "meta/board/stick_gesture.h"

namespace tumbrelin {

class BoardGameController;
class BordBonusController;
class GameObjectSens;
class HitController;

/// A seat's piece on the board. Its walking is in board_player.cpp, what the tiles do to it in board_player_tiles.cpp,
/// what hurts it in board_player_damage.cpp and its bonuses in board_player_bonuses.cpp.
class BoardPlayer : public Component {
 public:
  static constexpr float kWalkSpeed = 3;  // units a second

  Seat Owner;
  bool IsAIPlayer = false;
  Vec2 StartPos{0};
  Ref<BoardGameController> Game;
  Ref<BordBonusController> Inventory;
  Ref<HitController> Hits;
  Ref<GameObjectSens> CheckTarget;  ///< Bots only.
  Ref<PieceLook> Look;
  Ref<Collider> MyCollider;
  Ref<Object> HitCollider;

  int KeysCount = 0;
  int CupCount = 0;
  float Health = kFullHealth;
  int Steps = 0;
  bool IsCanMove = false;
  bool IsShield = false;
  bool IsTeleport = false;

  explicit BoardPlayer(Seat owner) : Owner(owner) {}

  /// Starts the move that the die has given.
  void AddSteps(int value);
  /// Ends the turn; the next begins a little later.
  void StandPlayer();
  /// Pays a prize or a toll.
  void AddKeys(int amount) { KeysCount = KeysAfterPayment(KeysCount, amount); }
  /// Stores what the next visit of the board starts from.
  void SetMyKeys() const;

  void TakeDamage(float damage);
  void RestoreHealth();

  void Activate(BonusKind kind);
  void DeactivateShield();
  /// Gives the camera and the die back, a little after a bonus is over.
  void ReturnCube(float seconds = 1.5f);

 private:
  enum class Mode { Walk, Rocket, Launcher };

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnStep() override;
  void OnTriggerEnter(const Contact& contact) override;
  BoardTiles& Tiles() const;

  // Walking.
  void SetOff();
  void WalkFrame();
  /// Where a bot's next frame on the road ends; nothing while it still hesitates.
  std::optional<Vec2> BotStride();
  /// The tile that a bot heads for after this one.
  int BotWayOn(int tile) const;
  std::optional<Vec2> HumanStride(Vec2 tilt) const;
  BoardPlayer* InTheWay(Vec2 to) const;
  void Meet(BoardPlayer& other);
  void RemoveCircleCollider();
  void PlayHitAnimation();
  /// Steps to a free spot on the nearest tile.
  void Settle();

  // Tiles.
  bool CanBuyCup(const BoardCircleScript& tile) const;
  void CountTile(BoardCircleScript& tile);
  /// Each returns the term that tells what happened.
  std::string StopOn(BoardCircleScript& tile);
  std::string StopOnTrap(TrapGroupScript& trap, Vec2 at);
  std::string StepOnMine(Vec2 at);
  int LoseKeys(Vec2 at);
  void TakeCup(BoardCircleScript& tile);

  // Damage.
  void TakeHit(float damage);
  void AddHealth(float amount) { Health = std::min(Health + amount, kFullHealth); }

  // Bonuses.
  void ActivateLauncher();
  void LauncherFrame();
  void Shoot();
  void ActivateShield();
  void ActivateRocket();
  void RocketFrame();
  void Land();

  Mode mode_ = Mode::Walk;
  StickGesture stick_;
  float MoveSpeed = kWalkSpeed;
  bool IsDamage = false;
  /// It has left the tile on which it set off.
  bool IsNewMove = false;
  float Staytimer = 0;
  float BonusTime = 0;
  float BotMoveTime = 0, BotNeedTime = 0;
  int NextPosition = 0;  ///< The tile that a bot is heading for.
  float pushed_for_ = 0;
};

/// Where on a tile the pieces stand when they share it, from its centre.
inline constexpr PerSeat<Vec2> kSharedSpots{
    {Vec2(-0.42f, -0.4f), Vec2(0.74f, 0.25f), Vec2(0.42f, -0.4f), Vec2(-0.74f, 0.25f)}};

}  // namespace tumbrelin
