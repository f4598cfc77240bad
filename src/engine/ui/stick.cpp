#include "engine/ui/stick.h"

#include "engine/render/camera.h"
#include "engine/ui/hit_test.h"

namespace tumbrelin {
namespace {

constexpr float kDeadZone = 0.001f;
/// The least part of a tilt that lies along each axis: too little to see, but not 0.
constexpr float kLeastSlant = 0.002f;

Vec2 FlipY(Vec2 v) { return {v.x, -v.y}; }

Vec2 OffAxis(Vec2 value) {
  const float length = std::min(Length(value), 1.f);
  if (length < kDeadZone) return Vec2(0);
  Vec2 direction = Normalized(value);
  for (int axis : {0, 1}) {
    if (std::abs(direction[axis]) < kLeastSlant) direction[axis] = kLeastSlant;
  }
  return Normalized(direction) * length;
}

}  // namespace

Vec2 Stick::LocalStep(Vec2 direction) const {
  constexpr float kProbe = 100;  // pixels; a single one would drown in rounding
  const Vec2 centre = HitTest::CentreOf(Self());
  return (Screen::LocalPointAt(Self(), centre + FlipY(direction) * kProbe) - Screen::LocalPointAt(Self(), centre)) /
         kProbe;
}

Vec2 Stick::PixelFor(Vec2 value) const {
  const float step = Length(LocalStep(Normalized(value)));
  return HitTest::CentreOf(Self()) + (step > 0 ? FlipY(value) * Travel / step : Vec2(0));
}

void Stick::Tilt(Vec2 value) {
  value_ = OffAxis(value);
  if (Knob) Knob->SetLocalPosition(Normalized(LocalStep(Normalized(value_))) * Length(value_) * Travel);
}

void Stick::SetKeyTilt(Vec2 tilt) {
  if (std::exchange(key_tilt_, tilt) != tilt && !finger_) Tilt(tilt);
}

void Stick::OnPointerDown(const Pointer& pointer) { OnPointerMove(pointer); }

void Stick::OnPointerMove(const Pointer& pointer) {
  // A thumb that landed before the last one had lifted takes over as it moves.
  if (!finger_) finger_ = pointer.id;
  if (finger_ != pointer.id) return;
  const float reach = Distance(pointer.local, Self().Require<UiRect>().Local().Centre());
  Tilt(Normalized(FlipY(pointer.pixel - HitTest::CentreOf(Self()))) * reach / Travel);
}

void Stick::OnPointerUp(const Pointer& pointer, bool) {
  if (finger_ != pointer.id) return;
  finger_.reset();
  Tilt(key_tilt_);
}

}  // namespace tumbrelin
