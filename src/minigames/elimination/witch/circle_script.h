#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// One piece of a witch's trail: a solid stretch of glow that stays for `Timer` seconds, then shrinks away. It is
/// harmless once small, and as soon as its witch is gone.
class CircleScript : public Component {
 public:
  static constexpr float kShrinkRate = 5.5f;  ///< Of the way to nothing, each second.
  static constexpr float kHarmless = 0.022f;  ///< The scale under which it touches nothing.
  static constexpr float kGone = 0.005f;      ///< The scale under which it is destroyed.

  // Set by the trail that lays it.
  float Timer = 0;  ///< Seconds before it starts to shrink.
  Ref<Object> Player;
  /// What shows the stretch, turned and sized along it; may be empty.
  Ref<Object> Bar;
  float Radius = 0;  ///< Half the trail's width, in units.

  bool IsDestroy = false;  ///< Shrinking.
  Vec2 NewScale{0};
  Ref<Collider> Col;

  /// Starts shrinking.
  void DestroyCircle() { IsDestroy = true; }
  /// Reaches from where it was laid to a point, while its witch is still laying it.
  void Stretch(Vec2 to);
  bool IsSolid() const { return Col && Col->IsEnabled(); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void MakeHarmless();
};

}  // namespace tumbrelin
