#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A shelf that holds one product, and fills again a while after it has been taken.
class ProductPointScript : public Component {
 public:
  static constexpr float kFirstFill = 0.5f;                // seconds after the scene starts
  static constexpr int kRefillLeast = 5, kRefillMost = 9;  // whole seconds

  float StartRotation = 0;  // degrees
  Ref<Object> MyObject;
  int ProductState = 0;  ///< 1 while it holds a product.

  void SpawnProduct();
  /// Its product is gone.
  void RemmoveProduct();

 private:
  void OnStart() override { CallAfter(kFirstFill, &ProductPointScript::SpawnProduct); }
};

}  // namespace tumbrelin
