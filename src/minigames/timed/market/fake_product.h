#pragma once

#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

/// A product's picture in a cart's basket, one slot of ten. At the cashier it flies over to the till and is gone.
class FakeProduct : public Component {
 public:
  static constexpr float kFlight = 0.15f;    // seconds
  static constexpr float kMostStep = 0.75f;  ///< Units it may fly in a frame.

  std::vector<std::string> Products;
  Ref<SpriteRenderer> MySprite;
  int SpriteId = 0;
  bool IsBuy = false;  ///< Flying to the cashier.
  float Timer = kFlight;
  Ref<Object> TargetTransform;
  Vec2 StartPos{0};  ///< Its place in the basket.
  float RestScale{};

  /// Shows a product in the slot.
  void SetImg(int id);
  /// Empty, and back in its place.
  void ResetState();

 private:
  void OnFrame() override;
};

}  // namespace tumbrelin
