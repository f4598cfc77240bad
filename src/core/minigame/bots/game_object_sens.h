#pragma once

#include <span>
#include <vector>

#include "engine/physics/physics.h"

namespace tumbrelin {

/// Orders colliders by how far their objects are from another, the nearest first.
struct DistanceComparer {
  bool operator()(const Collider* a, const Collider* b) const;

  const Object& CompareTransform;
};

/// What the two sensors share: a circle around the object, in which the colliders of some layers count.
class SensingCircle : public Component {
 public:
  float checkRadius = 20;
  LayerMask CheckLayers = kAllLayers;
  bool IgnoreOwnBody = false;  ///< For a bot that looks for its own kind.

 protected:
  /// The object of the nearest collider in the circle now, the first made of those equally near, or null; with
  /// `found`, also every collider in the circle, which takes a search of the whole circle.
  Object* Look(std::vector<Ref<Collider>>* found = nullptr) const;

 private:
  mutable std::vector<Collider*> seen_;  // scratch, kept for its capacity
};

/// A bot's eye: every few frames it finds the nearest object in its circle. It lists nothing else: a search outwards
/// from the bot stops at the nearest, so that a look across a whole field costs about what one nearby does.
class GameObjectSens : public SensingCircle {
 public:
  int interval = 3;  ///< Frames between looks; -1 is every step, and 0 never.
  Ref<Object> Puck;  ///< Empty if the last look found nothing.

  /// Every collider in the circle now, for whoever wants more than the nearest: a search of the whole circle, which
  /// the looks themselves spare.
  std::vector<Ref<Collider>> Colliders() const;

  /// The first of the nearest, or null.
  static Object* GetClosestEnemy(std::span<Collider* const> colliders, const Object& from);

 private:
  void OnStep() override;

  std::int64_t looked_in_period_ = -1;
};

/// Finds the body of the nearest object in its circle in every frame, and remembers it while there is none.
class Sense : public SensingCircle {
 public:
  Ref<Body> Puck;

 private:
  void OnFrame() override;
};

}  // namespace tumbrelin
