#pragma once

#include "core/session/seat.h"
#include "engine/render/particles.h"
#include "engine/render/trail.h"

namespace tumbrelin {

/// Effects 1 to 36 are particles, and the rest trails.
inline constexpr int kParticleEffectCount = 36;
inline constexpr int kEffectCount = 40;

/// Gives an object the `Particles` or the `Trail` of an effect number.
void BuildEffect(Object& object, int number);
/// What stands for an effect number in the shop.
std::string EffectPicture(int number);

/// Makes the seat's effect follow its object, and leaves it behind when that is knocked out, teleported or disabled.
class PlayerParticlesEffect : public Component {
 public:
  Seat Owner;
  /// The effect shown; 0 is none.
  int ParticleNum = 0;
  int OrderLayer = Order::kItems + 1;
  /// For runners: larger trails and smaller particles.
  bool IsRunGame = false;
  /// A trail's scale, in place of the usual.
  std::optional<float> SizeValue;
  /// The player runs on the spot while the stage moves: particles drift at `MoveSpeed`, and trails last `TimeValue`.
  bool IsNeedMove = false;
  bool IsDinoGame = false;  ///< With `IsNeedMove`, trails stream away too.
  float MoveSpeed = 0;
  float TimeValue = 0.5f;
  /// For a figure that stands still: particles well up all round it.
  bool IsStandParts = false;

  explicit PlayerParticlesEffect(Seat owner = Seat::Red) : Owner(owner) {}

  void ActivateParticles();
  void DeactivateParticle();

 private:
  void OnStart() override;
  void OnEnabled() override { ActivateParticles(); }
  void OnDisabled() override { DeactivateParticle(); }
  void Build(Object& effect);

  Ref<Object> ParticleObject;
  Ref<Particles> PS;
  Ref<Trail> TR;
  Vec2 StartScale{1};
};

/// Makes its object's trail stream away while the object keeps its place.
class TrailExtrude : public Component {
 public:
  void SetVelocity(Vec2 newVelocity) { velocity = newVelocity; }

 private:
  void OnLateFrame() override;

  Vec2 velocity{0};
};

}  // namespace tumbrelin
