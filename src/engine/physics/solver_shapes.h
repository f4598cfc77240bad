#pragma once

#include <functional>

#include <box2d/box2d.h>

#include "engine/physics/collider_shape.h"

// Where the engine's geometry meets Box2D's. Only the physics sources include this.
namespace tumbrelin {

inline b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }
inline const b2Transform kUnmoved{b2Vec2(0, 0), b2Rot(0)};

/// Visits each piece of `shape` as `placement` leaves it, but for those that it shrinks to nothing.
void ForEachSolverShape(const ColliderShape& shape, const Affine& placement,
                        const std::function<void(const b2Shape&)>& visit);

b2AABB BoxAround(const b2Shape& shape, const b2Transform& placement);
/// The narrowest gap that a shape, its skin included, could pass through.
float WidthOf(const b2Shape& shape);

/// How two shapes overlap.
struct Penetration {
  float depth = 0;
  Vec2 way{0};  ///< In which the second shape gets clear soonest.
};
Penetration MeasurePenetration(const b2Shape& a, const b2Transform& placeA, const b2Shape& b,
                               const b2Transform& placeB);

/// Visits the fixtures that may reach into `box`.
template <class Visit>
void ForEachFixtureNear(const b2World& world, const b2AABB& box, Visit visit) {
  struct Callback : b2QueryCallback {
    explicit Callback(Visit& visit) : visit(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
      visit(*fixture);
      return true;
    }
    Visit& visit;
  } callback(visit);
  world.QueryAABB(&callback, box);
}

}  // namespace tumbrelin
