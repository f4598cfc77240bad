#pragma once

#include "engine/objects/scenes.h"

namespace tumbrelin {

/// The state behind `Scenes`, which the runtime turns into loads.
struct SceneLoader {
  std::vector<SceneEntry> entries;
  std::string activeName;
  int active = -1;
  int pending = -1;
  Event<> changed;

  void LoadPending();
};

}  // namespace tumbrelin
