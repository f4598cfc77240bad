#pragma once

#include "core/session/keys.h"
#include "engine/engine.h"

namespace tumbrelin {

/// Marks a wintry map: the first time that a human plays it alone, it counts towards the achievement for having
/// played `NeedCount` different ones. Playing a map again counts nothing.
class FrozenAchieve : public Component {
 public:
  static constexpr int kAchievement = 9;

  IntKey MapKey;  ///< Set once this map has been counted; `Keys::FrozenMap` of its scene.
  int MapCount = 0;
  int NeedCount = 9;

 private:
  void OnStart() override;
};

/// Puts a marker on the scene that is being built, for its map.
void MarkFrozenMap(Scene& scene, std::string_view sceneName);

}  // namespace tumbrelin
