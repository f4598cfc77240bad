#pragma once

#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

class MagnetBall;
class MagnetPlayer;

/// A robot's magnet area, which holds one piece at a time.
class MagneteSence : public Component {
 public:
  std::vector<Ref<MagnetBall>> Pucks;  ///< At most one.
  Ref<MagnetPlayer> Owner;

  void SetBall();
  void SetBomb();
  /// The piece has gone: the owner forgets it.
  void RemoveBall();
};

}  // namespace tumbrelin
