#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A block of the stage floor that lights up when a player steps on it, and fades back. It ignores everyone for the
/// first second, while the seats are put in their places.
class LightBlockScript : public Component {
 public:
  static constexpr float kWaking = 1;        // seconds
  static constexpr float kFadeRate = 0.01f;  ///< Of the way back, in each sixtieth of a second.

  Ref<SpriteRenderer> MySprite, LightObject;
  Color StartColor, NewColor, LightOffColor;
  bool IsActive = true;

 private:
  void OnCreated() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnFrame() override;
};

}  // namespace tumbrelin
