#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// The ground under the jungle, scrolled along with it.
class JungleGround : public Component {
 public:
  float Speed = 0;      // units a second
  float TileWidth = 0;  // units

 private:
  void OnFrame() override;
};

}  // namespace tumbrelin
