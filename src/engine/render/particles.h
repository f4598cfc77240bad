#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.h"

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
};

/// One burst in the world, on an object of its own that goes when it is over.
Object& SpawnParticles(const ParticleStyle& style, Vec2 position, float rotation = 0, int order = Order::kEffects);

}  // namespace tumbrelin
