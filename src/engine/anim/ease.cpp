/*
 * Turns a progress into an eased one with GLM's easing functions.
 */
#include "engine/anim/ease.h"

#include <cmath>

#include <glm/gtx/easing.hpp>

namespace tumbrelin {

float Eased(Ease ease, float t) {
  // Settles both ends exactly, whatever a curve would round to, and clamps a progress outside 0 to
  // 1. In between, the back and elastic eases can still go beyond that range.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return glm::sineEaseIn(t);
    case Ease::OutSine:
      return glm::sineEaseOut(t);
    case Ease::InOutSine:
      return glm::sineEaseInOut(t);
    case Ease::InQuad:
      return glm::quadraticEaseIn(t);
    case Ease::OutQuad:
      return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:
      return glm::quadraticEaseInOut(t);
    case Ease::InCubic:
      return glm::cubicEaseIn(t);
    case Ease::OutCubic:
      return glm::cubicEaseOut(t);
    case Ease::InOutCubic:
      return glm::cubicEaseInOut(t);
    case Ease::OutQuart:
      return glm::quarticEaseOut(t);
    case Ease::OutExpo:
      return glm::exponentialEaseOut(t);
    case Ease::InBack:
      return glm::backEaseIn(t);
    case Ease::OutBack:
      return glm::backEaseOut(t);
    case Ease::OutElastic:
      return glm::elasticEaseOut(t);
    case Ease::OutBounce:
      return glm::bounceEaseOut(t);
  }
  // Reached only by a value that is none of the enumerators.
  return t;
}

}  // namespace tumbrelin
