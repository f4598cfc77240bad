#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// The barred gate between a cell and the yard. It opens for the seats in play when play starts.
class PrisonGateScript : public Component {
 public:
  static constexpr int kClosedOrder = 10, kOpenOrder = 0;

  Ref<Collider> GameCollider;
  Ref<SpriteRenderer> GameSprite;
  Color WhiteColor = kWhite, DarkColor;  ///< Closed, and open.

  void OpenGate();
  void CloseGate();
  bool IsOpen() const { return !GameCollider->IsEnabled(); }
};

}  // namespace tumbrelin
