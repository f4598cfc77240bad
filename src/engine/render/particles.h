#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace tumbrelin {

/// A value that is drawn anew, between its two ends, for each particle.
struct Span {
  float least = 0;
  float most = least;
};

/// How particles look and move. Lengths are units, and follow the emitter's world scale.
struct ParticleStyle {
  std::string picture = "fx/dot";
  std::vector<Color> colors = {kWhite};  ///< Each particle takes one.
  int burst = 0;                         ///< Emitted at once, whenever the emitter is enabled or played.
  float rate = 0;                        ///< A second.
  float ratePerUnit = 0;                 ///< For each unit that the emitter moves.
  Span life{0.5f};                       ///< Seconds.
  Span speed{1};
  float direction = 90;  ///< Degrees, turning with the emitter.
  float spread = 360;    ///< Degrees, in all.
  float radius = 0;      ///< Particles are born anywhere in this circle,
  Vec2 area{0};          ///< or in this box.
  Span size{1};          ///< Times the picture's own size.
  float endSize = 1;     ///< Times the size at birth.
  Span rotation{0};      ///< Degrees at birth.
  Span spin{0};          ///< Degrees a second.
  bool alongVelocity = false;
  Vec2 gravity{0};
  Vec2 drift{0};  ///< A velocity added to every particle.
  float drag = 0;
  float fadeIn = 0;      ///< The part of its life in which a particle fades in,
  float fadeOut = 0.4f;  ///< and out.
  bool local = false;    ///< Particles move with the emitter.
  bool additive = false;
  bool unscaled = false;
  float prewarm = 0;  ///< Seconds already run when it is enabled.
};

/// Emits and draws particles. Those alive vanish when it is disabled.
class Particles : public Drawable {
 public:
  ParticleStyle Style;
  bool Emitting = true;
  /// Destroys the object once no particle is left.
  bool DestroyWhenDone = false;

  explicit Particles(ParticleStyle style);

  /// Emits the style's burst, and goes on emitting.
  void Play();
  void Emit(int count);
  void Clear();
  int Count() const;

  void Draw(Painter& painter) const override;

 private:
  /// A particle as it was born. Where it is by now is worked out only for drawing, so unseen ones cost next to nothing.
  struct Particle {
    double birth;
    float life;
    Vec2 position;
    Vec2 velocity;
    float scale;  ///< The emitter's.
    float size;
    float rotation;
    float spin;
    Color color;
  };

  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override { Clear(); }
  void Stream(float seconds);
  void Add(const Affine& emitter, float age);
  void RemoveDead();

  std::vector<Particle> particles_;
  mutable Picture picture_;
  double clock_ = 0;
  double next_death_ = INFINITY;
  float owed_ = 0;  // The part of a particle that the rates have not yet paid out.
  std::optional<Vec2> last_position_;
  bool just_enabled_ = false;
  bool burst_due_ = false;
};

/// One burst in the world, on an object of its own that goes when it is over.
Object& SpawnParticles(const ParticleStyle& style, Vec2 position, float rotation = 0, int order = Order::kEffects);

}  // namespace tumbrelin
