#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Paints a parked car in one of the first 22 colours of the seats' palette, drawn when the scene starts.
class CarRandomColor : public Component {
 public:
  static constexpr int kColours = 22;

  Ref<SpriteRenderer> SR;
  float AlphaCount = 255;
  int ColorCount = 0;
  Color NewColor = kWhite;

 private:
  void OnStart() override;
};

}  // namespace tumbrelin
