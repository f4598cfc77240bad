#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// The white ring that blinks three times round a float that is hit.
class PoolGameWhiteCircle : public Component {
 public:
  static constexpr float kBlink = 0.1f;  // seconds shown, and hidden

  bool IsActive = false;

  void PlayAnimation();

 private:
  void OnStart() override { MySprite = Self().Require<SpriteRenderer>(); }
  Routine Blink();

  Ref<SpriteRenderer> MySprite;
};

}  // namespace tumbrelin
