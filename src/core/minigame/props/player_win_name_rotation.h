#pragma once

#include "engine/objects/object.h"

namespace tumbrelin {

/// Starts a winner's name off turned like the figure that it belongs to.
class PlayerWinNameRotation : public Component {
 public:
  Ref<Object> AnimTransform;

 private:
  void OnStart() override { Self().SetRotation(AnimTransform->Rotation()); }
};

}  // namespace tumbrelin
