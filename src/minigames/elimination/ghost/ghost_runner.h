#pragma once

#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A bot seat in the ghost game: it wanders, and runs from the ghosts that come near, clear of the walls. It tires as
/// the round goes on, so that a chase round the hall cannot last for ever.
class GhostRunner : public Walker {
 public:
  // Set by the scene.
  float FleeSight{};    ///< Units: ghosts further off do not worry it.
  float FleePace{};     ///< Of `MoveSpeed`, at the start of play.
  float Tiring{};       ///< Of `FleePace` lost each second of play,
  float LeastPace{};    ///< down to this part of it.
  float FenceMargin{};  ///< Units from the fence at which it turns back in.
  Bounds Field{};

 private:
  void Think() override;
};

}  // namespace tumbrelin
