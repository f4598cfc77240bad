#include "minigames/elimination/witch/circle_script.h"

#include <algorithm>

namespace tumbrelin {
namespace {

constexpr float kSettled = 1e-10f;      ///< Squared distance at which the scale counts as there.
constexpr float kShortest = 0.01f;      // units
constexpr float kHarmlessLook = 0.45f;  ///< Opacity of a piece whose witch is gone.

/// A rounded stretch from its pivot along +x as one convex piece, which the physics rebuilds faster than a capsule's
/// three.
ColliderShape Stadium(float length, float radius) {
  std::vector<Vec2> corners;
  for (const float degrees : {-67.5f, -22.5f, 22.5f, 67.5f})
    corners.push_back(Vec2(length, 0) + Direction(degrees) * radius);
  for (const float degrees : {112.5f, 157.5f, 202.5f, 247.5f}) corners.push_back(Direction(degrees) * radius);
  return ColliderShape::Polygon(std::move(corners));
}

}  // namespace

void CircleScript::OnStart() {
  Col = Self().Require<Collider>();
  CallAfter(Timer, [this] { DestroyCircle(); });
}

// Only a fresh piece is stretched, so its scale is still 1.
void CircleScript::Stretch(Vec2 to) {
  const Vec2 way = to - Self().Position();
  const float length = Length(way);
  if (length < kShortest) return;
  Self().SetRotation(AngleOf(way));
  Self().Require<Collider>().SetShape(Stadium(length, Radius));
  if (Bar) Bar->SetScale({length, 1});
}

void CircleScript::OnFrame() {
  if (!Player && IsSolid()) MakeHarmless();
  if (!IsDestroy) return;
  const Vec2 scale = Self().Scale();
  const Vec2 left = NewScale - scale;
  if (Dot(left, left) < kSettled) return;
  Self().SetScale(scale + (NewScale - scale) * std::min(1.f, Time::Delta() * kShrinkRate));
  if (Self().Scale().x <= kHarmless && IsSolid()) Col->SetEnabled(false);
  if (Self().Scale().x <= kGone) Self().Destroy();
}

void CircleScript::MakeHarmless() {
  Col->SetEnabled(false);
  Self().SetOpacity(kHarmlessLook);
}

}  // namespace tumbrelin
