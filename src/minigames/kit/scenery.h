#pragma once

#include <span>

#include "engine/engine.h"

namespace tumbrelin {

/// How a piece of scenery keeps alive. It never affects play.
enum class Motion {
  Still,
  Sway,   ///< Leans to and fro about its pivot, as in a breeze.
  Float,  ///< Bobs and drifts a little, as on water.
  Spin,
  Swim,  ///< Goes round a small oval, facing forward along +x.
};

struct Prop {
  std::string_view picture;
  Vec2 position;
  Motion motion = Motion::Still;
  bool mirrored = false;
  float scale = 1;
};

/// Adds pictures, later ones on top, under one root "Scenery".
Object& AddScenery(Scene& scene, std::span<const Prop> props, int order = Order::kBackdrop + 1);

/// Starts a motion on any object, out of step with its neighbours.
void Animate(Object& object, Motion motion);

}  // namespace tumbrelin
