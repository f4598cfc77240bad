#pragma once

namespace tumbrelin {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  OutExpo,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

/// The eased form of a progress from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace tumbrelin
