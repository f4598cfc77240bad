#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// The treasure chest. Its lid flies open at the first arrival, and each arrival is answered with a spray of coins.
class MazeChest : public Component {
 public:
  Ref<Object> Lid;
  Ref<Object> Gold, Glow;  ///< Hidden until it opens.

  void Open();
  /// What a figure that reaches the treasure sets off where it is.
  static void ArrivalEffect(Vec2 position, Color seat);

 private:
  bool open_ = false;
};

}  // namespace tumbrelin
