#pragma once

#include "core/minigame/object_poller.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A pooled note that slides along its own up axis down a lane. It grows as it comes in, and shrinks once it has
/// passed its lane's lines unplayed; only a press or the pool taking it back ends it.
class RytmNoteScript : public Component, public IPolledObject {
 public:
  static constexpr Vec2 StartSize{0.05f};
  static constexpr Vec2 BigSize{0.35f};

  float Speed = 0;        // units a second
  float scalingRate = 0;  // the part of the way to its size closed in a second
  int i = 0;              ///< 0 growing, 1 full size, 2 shrinking.

  void OnObjectSpawn() override;

 private:
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
