#include "minigames/elimination/witch/circle_script.h"

#include <algorithm>

namespace tumbrelin {
namespace {

constexpr float kSettled = 1e-10f;      ///< Squared distance at which the scale counts as there.
constexpr float kShortest = 0.01f;      // units
constexpr float kHarmlessLook = 0.45f;  ///< Opacity of a piece whose witch is gone.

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
  Self().Require<Collider>().SetShape(ColliderShape::Capsule({length + 2 * Radius, 2 * Radius}, {length / 2, 0}));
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
