#pragma once

#include <array>
#include <utility>

#include "core/minigame/bots/game_object_sens.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

class NinjaAmmoSpawner;

/// What the two levels dress their ninjas in.
struct NinjaGear {
  std::string sword = "ninja/katana";
  std::vector<std::string> swordSounds{"ninja/clang1", "ninja/clang2"};
  /// The limbs take no harm, only head and torso.
  bool IsGame2 = false;
};

/// A floppy ninja: a ragdoll of hinged bodies that its seat steers by pushing its head. Blows to its parts take its
/// health, and at none it explodes and is out. Its object is the torso; the other parts hang from it in the tree but
/// move on their own.
class NinjaScript : public SeatPlayer {
 public:
  static constexpr float kFullHealth = 100;

  float MoveSpeed{};  ///< The push on the head at a full tilt, set by the scene.
  float Health = kFullHealth;
  NinjaGear Gear;
  Ref<Object> Head;
  Ref<Body> rb;  ///< The head's.
  std::vector<Ref<Body>> rbArray;
  /// The sprites that take the seat's colour, and flash white at a blow.
  std::vector<Ref<Drawable>> WhiteLayer;
  Ref<SpriteRenderer> Face;
  Ref<Object> HealthBar;   ///< Its `Image` shows the health.
  Ref<Object> HealthLine;  ///< The plate that holds the bar, which jolts at a blow and dims when the ninja is out.
  /// 1 while it faces +x, -1 while it faces -x. Set as it is built.
  float Facing = 1;

  // A bot's temper.
  float min = -5, max = 5;  ///< The range of each axis of its wandering push.
  Ref<GameObjectSens> CheckTarget;

  /// Takes health, and ends the ninja at none. Ignored outside play and once it is out.
  void AddDamage(float value);
  /// There is no cap: a ninja can hold more than it began with.
  void AddHealth(float value);
  void SetHealthBar();
  /// Throws a ring of shurikens from the torso.
  void SetShurikan();
  void ActiveGravity();
  bool IsDead() const { return dead_; }

  void PunchSound();
  void Woosh();
  void HealthSound();
  void HazardhSound();
  void SwordSound();

  void OnPlayStarted() override { ActiveGravity(); }
  void OnRoundOver(bool won) override;

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnStep() override;

  void Steer(Vec2 force);
  void Think();
  Ref<Object> ChooseFoe() const;
  /// The ninja that `Puck` is a part of, if it is one. A bot asks in every step, of the part it saw and then of the
  /// foe it chose: the last two answers are kept.
  const NinjaScript* PuckNinja() const;
  Ref<Object> NearestHealthPack() const;
  void NewWander();
  void LayerOff();
  void Explode();

  Color color_ = kWhite;
  Ref<Object> Puck;
  Ref<NinjaAmmoSpawner> items_;  ///< Where a hurt bot looks for health packs.
  /// Every seat's ninja, found once: a bot weighs them all in every step, and the seats do not change in a round.
  PerSeat<Ref<const NinjaScript>> ninjas_;
  /// What the sensor saw last, and whether that is a shuriken in flight: it sees anew only every few steps.
  Ref<Object> seen_;
  bool seenShuriken_ = false;
  mutable std::array<std::pair<Ref<Object>, Ref<const NinjaScript>>, 2> ninjas_of_;
  mutable int next_ninja_of_ = 0;
  Vec2 targetPosition{0};
  Vec2 RandomVector{0};
  float NeedTime = 1, ChangeDirection = 0;  // seconds
  float sweep_ = 0;                         // seconds
  Timer flash_;
  bool dead_ = false;
};

/// The seat that a part of a ninja or a thrown shuriken belongs to.
std::optional<Seat> NinjaOwnerOf(const Object& object);

}  // namespace tumbrelin
