#pragma once

#include "engine/objects/object.h"

namespace tumbrelin {

/// Keeps the rotation in the world that its object was created with, however its parent turns.
class freezeRotationChild : public Component {
  void OnCreated() override { iniRot = Self().Rotation(); }
  void OnLateFrame() override { Self().SetRotation(iniRot); }

  float iniRot = 0;
};

}  // namespace tumbrelin
