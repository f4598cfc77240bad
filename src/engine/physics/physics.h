#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge.h"

namespace tumbrelin {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

struct QueryFilter {
  LayerMask layers = kAllLayers;
  bool triggers = true;
  const Body* ignore = nullptr;
};

struct RayHit {
  Object* object;
  Collider* collider;
  Vec2 point;
  Vec2 normal;
  float distance;
};

/// The scene's physics. Gravity and the layer matrix are reset by every load. Queries see objects where they are now.
namespace Physics {

inline constexpr float kFar = 200;

void SetGravity(Vec2 gravity);
/// Box2D sweeps every moving body against the walls in each step, so that none sinks into one or gets through it. In
/// a scene of many parts, such as ragdolls, that is most of the solver's work; with `farOnly` only what goes far in a
/// step is swept, while no fast body is about. A load sweeps all again.
void SetSweepFarOnly(bool farOnly);
/// How many rounds the solver gives the velocities and the positions in a step. Fewer are cheaper and leave hinges a
/// little looser; a load sets the defaults, 8 and 4, again.
void SetSolverRounds(int velocity, int position);
/// Whether two layers touch and trigger each other; at first all do.
void SetLayersCollide(int a, int b, bool collide);
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

/// The nearest collider along a ray, skipping any that the ray starts in.
std::optional<RayHit> Raycast(Vec2 from, Vec2 direction, float distance = kFar, QueryFilter filter = {});
/// Every collider along a ray, nearest first.
std::vector<RayHit> RaycastAll(Vec2 from, Vec2 direction, float distance = kFar, QueryFilter filter = {});

/// Each collider once, in an order that is the same in every run.
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, QueryFilter filter = {});
/// The same into `found`, which keeps its room from one look to the next.
void OverlapCircle(Vec2 centre, float radius, QueryFilter filter, std::vector<Collider*>& found);
/// The collider in the circle whose object stands nearest `from`, or null; of those equally near, the one made first,
/// as the first of the nearest in `OverlapCircle`'s list. With `found`, also every collider in the circle, once each,
/// in the solver's order. Neither sorts nor lists what it is not asked for, so a bot may look across a field of
/// hundreds.
Collider* NearestInCircle(Vec2 centre, float radius, Vec2 from, QueryFilter filter = {},
                          std::vector<Collider*>* found = nullptr);
/// Whether `OverlapCircle` would find the collider there, whatever the filter. It costs no search of the scene: a look
/// along a path can find what lies about the whole path once, and then ask this of it at every point.
bool Reaches(const Collider& collider, Vec2 centre, float radius);
std::vector<Collider*> OverlapBox(Vec2 centre, Vec2 size, float rotation = 0, QueryFilter filter = {});

}  // namespace Physics
}  // namespace tumbrelin
