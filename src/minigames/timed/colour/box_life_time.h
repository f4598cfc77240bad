#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class ColorGameController;

/// Gives a box on the field a fixed life: when it is up, stars show where the box stood and it goes. A colour-game box
/// also tells the controller that one box of its kind fewer stands, and hands its place back. A box that is taken
/// before then goes with its expiry.
class BoxLifeTime : public Component {
 public:
  float LifeTime{};  // seconds; set by the scene
  Builder StarObject;
  bool isColorGame = false;
  bool isRocketBox = false;
  Ref<ColorGameController> Controller;

  void DestroyObject();

 private:
  void OnStart() override;
};

}  // namespace tumbrelin
