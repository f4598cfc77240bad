/*
 * Poses an element at a transition's start, its end or a blend of the two, through one shared
 * function that picks the property to set by the transition's type.
 */
#include "foundation/ui/screens/transition.h"

#include "engine/ui/rect.h"

namespace tumbrelin {
namespace {

Object& Pose(Object& element, TransitionType type, Vec2 value) {
  switch (type) {
    case TransitionType::None:
      return element.SetActive(value.x > 0);
    case TransitionType::Swipe:
      return element.SetLocalPosition(value * element.Require<UiRect>().Size());
    case TransitionType::Fade:
      return element.SetOpacity(value.x);
    case TransitionType::Move:
      return element.SetLocalPosition(value);
    case TransitionType::Scale:
      return element.SetScale(value);
  }
  return element;
}

}  // namespace

Tween TransitionInfo::GetTween(Object& element) const {
  Pose(element, type, from);
  const auto show = [&element, *this](float t) { Pose(element, type, from * (1 - t) + to * t); };
  // For None, the first step above 0 would already switch on an element going from 0 to 1, so its
  // duration is dropped and the delay alone sets the moment.
  return Tween::Value(element, 0, 1, type == TransitionType::None ? 0 : duration, show).Eased(ease).Delay(delay);
}

void TransitionInfo::Immediate(Object& element) const { Pose(element, type, to); }

}  // namespace tumbrelin
