#pragma once

#include "engine/anim/tween.h"
#include "engine/objects/object.h"

namespace tumbrelin {

enum class TransitionType {
  None,   ///< Switches the element: it is active while x is above 0.
  Swipe,  ///< Its position, in its own widths and heights.
  Fade,   ///< Its opacity, x.
  Move,   ///< Its position, in pixels.
  Scale,
};

/// How one element comes or goes.
struct TransitionInfo {
  TransitionType type = TransitionType::None;
  Vec2 from{0};
  Vec2 to{0};
  float duration = 0;  // seconds
  float delay = 0;     // seconds
  Ease ease = Ease::OutQuad;

  /// Puts the element at `from` at once, and returns the tween that takes it to `to`.
  Tween GetTween(Object& element) const;
  /// Puts it at `to`.
  void Immediate(Object& element) const;
};

/// An animated part of a popup.
struct Transition {
  Ref<Object> element;
  TransitionInfo showInfo;
  TransitionInfo hideInfo;
};

}  // namespace tumbrelin
